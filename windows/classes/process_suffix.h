// What makes our class names unique to the process.
#pragma once

#include <cstdint>
#include <string>

namespace wyn {

// Eight hexadecimal digits, the lowest byte first.
inline std::string process_id_suffix(uint32_t process_id) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string suffix;
    for (int byte = 0; byte < 4; ++byte, process_id >>= 8) {
        suffix += digits[(process_id >> 4) & 0xF];
        suffix += digits[process_id & 0xF];
    }
    return suffix;
}

} // namespace wyn
