// The caret of the entry fields that the library draws itself.
#pragma once

#include "wyn/records/letters.h"

#include <string_view>

namespace wyn {

// Row and column are the field's cell, `index` the number of characters in front of the caret and the width
// in tenths of a cell. True, with the caret left where it was, when it would fall outside the field.
bool place_entry_caret(int row, int column, int index, std::string_view text, int field_width, CursorShow shape);

// How many pixels a justified text is shifted so that its caret stays inside the field.
int take_justified_text_shift(bool reset);

} // namespace wyn
