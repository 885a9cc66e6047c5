// The exports of WYN.dll. Each takes the addresses of a 16-bit function code and of that function's record,
// whose first word receives the return code. WYN is also exported as wyn, _WYN and _wyn.
#pragma once

#include <cstdint>

extern "C" {
// Always answers 0.
int32_t WYN(const void* code, void* record) noexcept;
// Answers the return code as well.
int32_t wynd(const void* code, void* record) noexcept;
}
