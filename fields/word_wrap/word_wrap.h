// A repeat group with TAB-SW "w" works as a small text editor. These act on the program's data from the current
// field's row down, and do nothing when the panel has no field area.
#pragma once

#include "fields/word_wrap/text_column.h"

namespace wyn {

// After typing at the last position of the row; redisplays the group when it wrapped.
WrapResult wrap_text_rows();
// For Enter: the text from the cursor on moves to a new row below, where the cursor then stands at 0. False in
// the last row.
bool split_text_row(int cursor);
// After a deletion: refills the rows from those below, and redisplays the group.
void pull_words_up();

bool has_next_text_row();
bool has_previous_text_row();

} // namespace wyn
