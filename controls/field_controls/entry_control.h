// The control of the current entry field: an EDIT, or a windowed static that the library paints.
#pragma once

#include "core/panels/panel.h"

#include <string>

namespace wyn {

// By CURS-SKIP alone.
bool has_multi_line_usage(const Field& field);
// A row of a repeat group that scrolls one long text.
bool is_in_text_column(const Field& field);

void create_edit_control();

enum class ControlText {
    trimmed, // shown without its trailing blanks
    exact,   // trailing blanks included
    whole,   // a multi-line text that is not the program's: nothing is cut
};
// Also for the edit part of a combo box.
void set_control_text(std::string_view text, ControlText form = ControlText::trimmed);

// Reads a modified entry control, or any combo box, into the buffer and pads it with blanks: over 500
// bytes, or the length of a multi-line field, as far as the buffer goes. True when an entry control was
// modified, which it then no longer is.
bool read_control_text(Bytes buffer);
// At most `size` bytes, and `size` - 1 characters, as Windows leaves room for a terminator.
std::string get_control_text(size_t size);

// Lengths with a meaning of their own.
namespace edit_selection {
inline constexpr int none = 0;
inline constexpr int caret_only = -1;
inline constexpr int all = -2;
} // namespace edit_selection
void set_edit_selection(int start, int length);

struct EditSelection {
    int start = 0;
    int length = 0;
};
EditSelection get_edit_selection();

// Makes that character the first visible one.
void scroll_edit_to_char(int index);
// Paints a control that has just been given its first text at once, but for a column of scrolled text.
void refresh_edit_control();

} // namespace wyn
