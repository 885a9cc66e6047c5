// Telling the user that the input is not acceptable. input_error_text is among the input hooks.
#pragma once

#include "fields/format/deedit.h"
#include "windows/input_hooks.h"

namespace wyn {

constexpr InputMessage message_for(FormatFault fault) { return static_cast<InputMessage>(fault); }

// Shows the box, or beeps, and gives the focus back to the current field.
void show_input_error(InputMessage message);

// Whether the current field takes the character at that position; shows why when it does not.
bool check_keystroke_message(char character, int position);

} // namespace wyn
