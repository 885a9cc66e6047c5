/*
 * Holds what the input routines share: the padded edit text, the cursor settings for fields that
 * report changes, a check for scrolling, and the closing step that stores an edit and fetches the
 * text to show.
 */
#include "fields/input/active_edit.h"

#include "core/converse_record/converse_record.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_text.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {

void ActiveEdit::assign(std::string new_text) {
    text = std::move(new_text);
    // Longer texts keep their full length; only shorter ones are padded.
    text.resize(std::max<size_t>(text.size(), edit_capacity), ' ');
}

ChangeReporting::ChangeReporting() : on_{current.field[field_def::return_on_change]} {
    if (!on_) return;
    edit_state.row_col_mode = row_col::column_in_field;
    edit_state.cursor_col = current.field[field_def::col] + converse_record[converse_data::last_col];
}

ChangeReporting::~ChangeReporting() {
    // Resets the mode only if this object set it.
    if (on_) edit_state.row_col_mode = 0;
}

bool row_scrolled_away() {
    // A field outside any repeat group answers false.
    const Repeat repeat = repeat_of(current.field);
    return repeat && (converse_record[converse_data::next_vert] != repeat[repeat_def::vert_disp] ||
                      converse_record[converse_data::next_hor] != repeat[repeat_def::hor_disp]);
}

bool in_scrolling_text_column() { return repeat_of(current.field)[repeat_def::hor_shift] == repeat_def::scroll_text; }

std::string settle_edit(const FieldEdit& edit, bool store) {
    // Storing comes first, so that the buffer is built from the new data.
    if (store) store_field_input(edit.text);
    return field_edit_buffer(store ? ValueAge::just_stored : ValueAge::as_it_stands);
}

} // namespace wyn
