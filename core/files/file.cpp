#include "core/files/file.h"

#include "core/text/numbers.h"
#include "core/trace/application_hooks.h"

#include <windows.h>

#include <array>
#include <utility>

namespace wyn {
namespace {

constexpr int file_slot_count = 20;
// Every program that shares our files locks this same range.
constexpr DWORD locked_length = 9'999'999;
constexpr int lock_tries = 6;
constexpr DWORD lock_pause_ms = 1000;
// Yes ends the program; the digits give Windows' reason.
constexpr std::string_view lock_question = "$Cannot lock file (error=00000) - cancel program?";
constexpr std::string_view error_digits = "00000";

int slots_in_use = 0;

// The slot is looked for first, since creating a file empties an older one.
HANDLE open_handle(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    if (slots_in_use == file_slot_count) return nullptr;
    const HANDLE handle =
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

std::string full_path(const std::string& path) {
    std::string full(GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    full.resize(GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full.empty() ? path : full;
}

} // namespace

File::File(void* handle, const std::string& path) : handle_{handle} {
    if (!handle_) return;
    ++slots_in_use;
    path_ = full_path(path);
}

File File::open(const std::string& path, OpenMode mode) {
    const DWORD access = GENERIC_READ | (mode.write ? GENERIC_WRITE : 0);
    const DWORD sharing = FILE_SHARE_READ | (mode.shared ? FILE_SHARE_WRITE : 0);
    return {open_handle(path, access, sharing, OPEN_EXISTING), path};
}

File File::create(const std::string& path, IfExists existing) {
    return {open_handle(path, GENERIC_READ | GENERIC_WRITE, 0, existing == IfExists::fail ? CREATE_NEW : CREATE_ALWAYS),
            path};
}

File::File(File&& other) noexcept : handle_{std::exchange(other.handle_, nullptr)}, path_{std::move(other.path_)} {}

File& File::operator=(File&& other) noexcept {
    close();
    handle_ = std::exchange(other.handle_, nullptr);
    path_ = std::move(other.path_);
    return *this;
}

File::~File() { close(); }

void File::close() {
    if (!handle_) return;
    CloseHandle(std::exchange(handle_, nullptr));
    --slots_in_use;
}

size_t File::read(Bytes buffer) const {
    DWORD count = 0;
    ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr);
    return count;
}

std::string File::read_rest() const {
    std::string contents;
    std::array<uint8_t, 4096> piece{};
    while (const size_t count = read(piece)) contents += as_text({piece.data(), count});
    return contents;
}

bool File::write(ConstBytes data) const {
    DWORD count = 0;
    return WriteFile(handle_, data.data(), static_cast<DWORD>(data.size()), &count, nullptr) && count == data.size();
}

bool File::seek(int64_t offset) const { return SetFilePointerEx(handle_, {.QuadPart = offset}, nullptr, FILE_BEGIN); }

int64_t File::position() const {
    LARGE_INTEGER position{};
    SetFilePointerEx(handle_, {}, &position, FILE_CURRENT);
    return position.QuadPart;
}

int64_t File::size() const {
    LARGE_INTEGER size{};
    GetFileSizeEx(handle_, &size);
    return size.QuadPart;
}

void File::lock() const {
    for (int tries = 1; !LockFile(handle_, 0, 0, locked_length, 0); ++tries) {
        const auto error = static_cast<int>(GetLastError());
        if (tries % lock_tries == 0) {
            std::string question{lock_question};
            question.replace(question.find(error_digits), error_digits.size(), format_number(error, 5));
            error_message_box(question, "$File error");
        } else {
            unlock();
            Sleep(lock_pause_ms);
        }
    }
}

void File::unlock() const { UnlockFile(handle_, 0, 0, locked_length, 0); }

bool file_exists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void delete_file_by_name(const std::string& path) { DeleteFileA(path.c_str()); }

} // namespace wyn
