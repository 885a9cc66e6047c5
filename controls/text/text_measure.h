// Measuring text. All but the first two work with whatever font is selected in the current context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wyn {

// In the current font, with room for an italic's overhang.
int text_width_pixels(std::string_view text);
// The index of the character under the mouse in a field that the library draws. The field begins at
// `column`, is `width` tenths of a cell wide and shows the text from index `first` on.
int find_char_at_x(int column, std::string_view text, int first, int width);

struct PixelExtent {
    int width = 0;
    int height = 0;
};
PixelExtent text_extent(std::wstring_view text);

// The advance of each character, for fonts whose character extra has a fraction and for full
// justification; empty when there is no need, or the text is too long. `carry` (-1 at the start of a line)
// keeps the fraction's rhythm from one piece of a line to the next.
std::vector<int> spread_character_extra(std::wstring_view text, int* carry = nullptr);

// Trims the text of blanks and answers where edit_justify puts it in the available width.
int justify_text_offset(std::wstring_view& text, int available_width);
int centre_text_vertically(int available_height);

} // namespace wyn
