/*
 * Keeps one block of bytes in a file, as a 16-bit length and then the data, under a path
 * remembered from writing to removal.
 */
#include "core/panel_file/transfer_file.h"

#include "core/files/search_path.h"

#include <array>

namespace wyn {
namespace {

using LengthWord = std::array<uint8_t, sizeof(uint16_t)>;

// Where the file was created. A search might find an older one first.
std::string transfer_path;

} // namespace

bool put_transfer_file(ConstBytes data) {
    if (data.size() > UINT16_MAX) return false;
    const File file = create_file_on_path("pan_file.tmp");
    if (!file) return false;
    // Set before the writes, so that `remove_transfer_file` also finds a file whose writing
    // failed.
    transfer_path = file.path();
    LengthWord length{};
    store<uint16_t>(length, 0, static_cast<uint16_t>(data.size()));
    return file.write(length) && file.write(data);
}

std::vector<uint8_t> get_transfer_file() {
    const File file = File::open(transfer_path);
    LengthWord length{};
    if (!file || file.read(length) != length.size()) return {};
    std::vector<uint8_t> data(load<uint16_t>(length, 0));
    // A length of 500 with only 300 bytes behind it gives nothing, not a part.
    if (file.read(data) != data.size()) return {};
    return data;
}

void remove_transfer_file() {
    delete_file_by_name(transfer_path);
    transfer_path.clear();
}

} // namespace wyn
