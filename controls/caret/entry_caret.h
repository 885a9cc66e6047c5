// The caret of the entry fields that the library draws itself.
#pragma once

#include <string_view>

namespace wyn {

// Row and column are the field's cell, `index` the number of characters in front of the caret, the width
// in tenths of a cell and the shape a CURS-SHOW letter. True, with the caret left where it was, when it
// would fall outside the field.
bool place_entry_caret(int row, int column, int index, std::string_view text, int field_width, char shape);

// How many pixels a justified text is shifted so that its caret stays inside the field.
int take_justified_text_shift(bool reset);

} // namespace wyn
