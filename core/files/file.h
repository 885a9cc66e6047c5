// An open file. At most 20 are open at once; each holds one of the file slots until it is closed.
#pragma once

#include "wyn/bytes.h"

#include <string>

namespace wyn {

struct OpenMode {
    bool write = false;
    bool shared = false; // others may write too
};

enum class IfExists { replace, fail };

class File {
public:
    File() = default;
    // These take the path as it is; search_path.h looks for a file. False on failure.
    static File open(const std::string& path, OpenMode mode = {});
    static File create(const std::string& path, IfExists existing = IfExists::replace);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    explicit operator bool() const { return handle_ != nullptr; }
    // The full path, which stays good when the working directory changes.
    const std::string& path() const { return path_; }
    // The Windows handle; null when the file is not open.
    void* handle() const { return handle_; }

    // Answers how many bytes were read.
    size_t read(Bytes buffer) const;
    // From the present position to the end.
    std::string read_rest() const;
    // False unless all of the bytes were written.
    bool write(ConstBytes data) const;
    bool seek(int64_t offset) const;
    int64_t position() const;
    int64_t size() const;

    // Excludes other processes that lock the file. Tries for five seconds, then asks the user, until it has the lock.
    void lock() const;
    void unlock() const;
    void close();

private:
    File(void* handle, const std::string& path);

    void* handle_ = nullptr;
    std::string path_;
};

// Holds a file's lock for a scope.
class [[nodiscard]] FileLock {
public:
    explicit FileLock(const File& file) : file_{file} { file_.lock(); }
    ~FileLock() { file_.unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    const File& file_;
};

bool file_exists(const std::string& path);
void delete_file_by_name(const std::string& path);

} // namespace wyn
