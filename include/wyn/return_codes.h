// What a function leaves in the first word of its record.
#pragma once

#include <cstdint>

namespace wyn {

using ReturnCode = int16_t;

namespace rc {
inline constexpr ReturnCode untouched = -1; // a handler's way of leaving the first word as it is
inline constexpr ReturnCode ok = 0;
inline constexpr ReturnCode not_found = 1; // also "not done"
inline constexpr ReturnCode cannot = 2;
inline constexpr ReturnCode no_memory = 3;
inline constexpr ReturnCode moved_out = 4; // a panel's image lies in the transfer file
} // namespace rc

} // namespace wyn
