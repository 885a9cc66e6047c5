// Putting the value of the current field on the screen, by the routine of its control type.
#pragma once

#include "fields/records/display_hooks.h"

#include <string>

namespace wyn {

// A group's rows are taking other values, even the one that is being edited.
inline bool repeat_refresh_active = false;

// `shift` is the index of the first character shown.
void show_field_by_type(std::string_view text, int shift, uint8_t colour);
// The same, with a line border drawn again in that colour too.
void redisplay_with_cursor_colour(std::string_view text, int shift, uint8_t colour);

// What a custom field shows of a text: asterisks when it is secure, and no mnemonic marker.
std::string custom_field_text(std::string_view text);

} // namespace wyn
