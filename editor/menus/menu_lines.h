// A menu as lines of text, one to an option: the field data of the dialog "$menupan".
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor {

namespace menu_line {
// One "=" for each level below the top, and then the text, or "-" for a separator.
inline constexpr Text text = dialog_item(0, 40);
inline constexpr Text id = dialog_item(40, 3);
inline constexpr Text accelerator = dialog_item(43, 3);
inline constexpr Text mark = dialog_item(46, 1); // "x": chosen without validating the current field
inline constexpr Text name = dialog_item(47, 30);

inline constexpr size_t length = 77;
inline constexpr size_t count = 600;
inline constexpr int text_field_id = 1;
inline constexpr int accelerator_field_id = 4;
} // namespace menu_line

inline constexpr Name menu_dialog{"$menupan"};
inline constexpr size_t menu_data_length = menu_line::length * menu_line::count;
// The dialog's field data has room to spare behind the lines.
inline constexpr size_t menu_field_length = 50'000;

// From 0.
inline RecordView menu_line_at(Bytes lines, size_t number) {
    return RecordView::plain(slice(lines, number * menu_line::length, menu_line::length));
}

// Into lines that are all blank.
void load_menu_lines(Bytes lines, const RecordBuffer& menu);
// Replaces the menu's options.
void save_menu_lines(Bytes lines, RecordBuffer& menu);

} // namespace wyn::editor
