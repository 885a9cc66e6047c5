// The message line: the hint of the field that has the cursor, or the panel's own message.
#pragma once

namespace wyn {

inline constexpr int panel_message_id = -1;

// The id stands for the current field. Without `redraw`, a message that is already shown is left alone.
void show_field_hint(bool redraw, int field_id);

} // namespace wyn
