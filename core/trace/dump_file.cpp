#include "core/trace/dump_file.h"

#include "core/files/file.h"

namespace wyn {
namespace {

const char* dump_path = ".\\wyn.dbg";

File open_dump_file() {
    File file = File::open(dump_path, {.write = true});
    return file ? std::move(file) : File::create(dump_path);
}

} // namespace

void debug_dump_write(ConstBytes bytes) {
    File file = open_dump_file();
    // Where the working folder takes no file, the dumps of this process start a new one in the other place.
    if (!file) {
        dump_path = "c:\\temp\\wyn.dbg";
        file = File::create(dump_path);
    }
    if (file && file.seek(file.size())) file.write(bytes);
}

} // namespace wyn
