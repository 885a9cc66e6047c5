// Moving the current field's value into and out of its hosted control, and making the control read-only.
#pragma once

#include "fields/records/hosted_hooks.h"

#include <span>

namespace wyn {

// `data` is the display text, ITEM-LEN long or more. A blank check-box value becomes the second discrete value.
void move_data_to_control(std::span<char> data);
// False, with the data as they were, when the control does not tell its value.
bool move_control_to_data(std::span<char> data);

void set_hosted_read_only(bool read_only);

} // namespace wyn
