// What the model and the window procedures ask of core/display for the current repeat group. All leave the
// current field and group as they were.
#pragma once

#include "core/window_table/window_scrolling.h"
#include "wyn/records/letters.h"

namespace wyn {

// Also loads the rows of a group that shows a file.
void draw_repeat_frame();
// Removes a frame that was drawn for this BOR-TYPE.
void erase_repeat_frame(Border border);
void paint_repeat_columns();

// Shows every field of the group again, or asks the program for the block that holds their values.
void refresh_repeat_occurrences();
// Shows the group at its own displacements, and sets its scroll bars.
void scroll_repeat();
// Shows the group at the converse record's NEXT-VERT and NEXT-HOR, which it does not take for its own yet.
void sync_repeat_scroll_bar();
void set_repeat_scroll_bars();

// `percent` is the thumb's position, for the two thumb codes. Unless `keep_input`, an edit in progress is saved.
void scroll_repeat_by_key(ScrollCode code, int percent, bool keep_input);

} // namespace wyn
