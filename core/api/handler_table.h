// The handler of every function code.
#pragma once

#include "wyn/function_codes.h"
#include "wyn/return_codes.h"

#include <array>

namespace wyn {

using Handler = ReturnCode (*)(void* record);

extern const std::array<Handler, function_count> handler_table;

constexpr bool is_function_code(int code) { return code >= 0 && code < function_count; }

} // namespace wyn
