// Where the converse's cursor is and what is being typed there. The input routines keep this; painters,
// window procedures and paste read it while a key is awaited.
#pragma once

#include "core/panels/panel.h"

#include <string>

namespace wyn {

// The most characters that an editor works on.
inline constexpr int edit_capacity = 500;

// The input of one field, from its start to its end.
struct FieldEdit {
    Field field;
    // The display text, blank padded beyond edit_capacity; keep its size. A multi-line control has PROG-LEN
    // bytes or more. Empty for the kinds that have no text to edit: check boxes, radio buttons, lists.
    std::string text;
    int display_offset = 0; // the first character shown
    bool changed = false;
};

struct TypingMode {
    bool chosen = true; // the Insert key works only once the field's input has chosen a mode
    bool insert = false;
};

// Asked for by a key, and carried out before the next key is read.
enum class PendingDelete { none, character, to_end };

struct EditState {
    FieldEdit* current_edit = nullptr;
    TypingMode typing_mode;
    char edit_justify = 0; // how the painters align the text in hand: 'r', 'c', 'v', 'j', or 0 for left
    int cursor_row = 0;    // in panel cells
    int cursor_col = 0;
    int row_col_mode = 0; // the ROW-COL-SW in effect
    PendingDelete pending_edit_delete = PendingDelete::none;
    bool field_exit_changed = false;
    int program_exit_field = 0;        // whose exit was handed to the program with its key queued again
    bool keep_scroll_position = false; // scroll_to_field is to do nothing
    bool backspace_seen = false;       // Backspace or Delete went down in an entry control

    void reset() { *this = {}; }
};

inline EditState edit_state;

// The edit in progress; null when there is none, or its field has no text to edit.
inline FieldEdit* current_text_edit() {
    FieldEdit* edit = edit_state.current_edit;
    return edit != nullptr && !edit->text.empty() ? edit : nullptr;
}

inline void set_edit_changed_flag() {
    if (edit_state.current_edit != nullptr) edit_state.current_edit->changed = true;
}

} // namespace wyn
