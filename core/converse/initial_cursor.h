// Where a pass of the converse step begins.
#pragma once

namespace wyn {

// Finds the field that the converse record names, or the first that takes input, makes it current and puts the
// cursor on it; or sets the window's no-field mode. The mode is a value of ROW-COL-SW.
void place_initial_cursor(int row_col_mode, bool first_pass);

// True when no pass can have a current field: the panel has nothing in its tab order, or the mouse is captured.
bool keeps_free_cursor();

} // namespace wyn
