// The line between the capture window and a sibling above or below it, as the drag tracking sees it.
#pragma once

namespace wyn {

// False when the press is not on the line.
bool start_split_line_drag(int y);
void track_split_line(int y, bool button_down);
void reset_split_line();

} // namespace wyn
