// The transfer file, pan_file.tmp, holds one panel image while there is no room for it in memory.
#pragma once

#include "wyn/bytes.h"

#include <vector>

namespace wyn {

// False when the bytes are not safely in the file, as when there are more than 65535.
bool put_transfer_file(ConstBytes data);
// Empty when the file is missing or cut short.
std::vector<uint8_t> get_transfer_file();
void remove_transfer_file();

} // namespace wyn
