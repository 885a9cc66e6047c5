// What the model and the window procedures ask of core/display for the current repeat group. All leave the
// current field and group as they were.
#pragma once

#include <cstdint>

namespace wyn {

// Also loads the rows of a group that shows a file.
void draw_repeat_frame();
// Removes a frame that was drawn for this BOR-TYPE.
void erase_repeat_frame(char border_type);
void paint_repeat_columns();

// Shows every field of the group again, or asks the program for the block that holds their values.
void refresh_repeat_occurrences();
// Shows the group at its own displacements, and sets its scroll bars.
void scroll_repeat();
// Shows the group at the converse record's NEXT-VERT and NEXT-HOR, which it does not take for its own yet.
void sync_repeat_scroll_bar();
void set_repeat_scroll_bars();

namespace scroll_code {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int up = 3;
inline constexpr int down = 4;
inline constexpr int page_up = 15;
inline constexpr int page_down = 16;
inline constexpr int page_left = 17;
inline constexpr int page_right = 18;
inline constexpr int vertical_thumb = 104;
inline constexpr int horizontal_thumb = 105;
} // namespace scroll_code

// `percent` is the thumb's position, for the two thumb codes. Unless `keep_input`, an edit in progress is saved.
void scroll_repeat_by_key(int code, int percent, bool keep_input);

} // namespace wyn
