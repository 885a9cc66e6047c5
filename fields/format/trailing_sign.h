// The sign that a number carries in its last digit.
#pragma once

#include "fields/format/picture.h"

#include <span>

namespace wyn {

// Leaves a plain last digit, and answers whether the value was negative.
bool decode_trailing_sign(std::span<char> value, ValueForm form, SignStyle style);
// Makes the value negative.
void encode_trailing_sign(std::span<char> value, ValueForm form, SignStyle style);

} // namespace wyn
