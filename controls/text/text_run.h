// Everything the library draws as text itself goes through draw_text_run. The caller selects the font and
// sets edit_justify first.
#pragma once

#include <string_view>

namespace wyn {

// The attribute word of a run: a kind letter (a field's BOR-TYPE, or one of these) plus the two bits.
namespace text_attribute {
inline constexpr int plain = 0;
inline constexpr int aligned = 'a';       // as low as the text of a boxed field, but not indented
inline constexpr int in_pixels = 'i';     // row, column, width and height are pixels
inline constexpr int printer_escape = 27; // passed through to the printer
inline constexpr int kind_mask = 0x7F;
inline constexpr int wrapped = 0x80;
inline constexpr int rich = 0x100; // with wrapped: the text has inline codes
} // namespace text_attribute

// Row and column in cells; width and height in tenths of a cell. Height 0 is the kind's usual height.
void draw_text_run(int row, int column, int width, int height, std::string_view text, int colour, int attribute);

// Underlines one character of a text drawn at that cell. A negative row and column are a pixel position.
void underline_char(int row, int column, int index, std::string_view text, int colour);
// The same for a text drawn at a pixel position, which may be 0 or less.
void underline_char_at(int x, int y, int index, std::string_view text, int colour);

// Shared with the rich-text layout, which leaves the size of its block here during a measuring pass.
struct TextMeasuring {
    bool measure_pass = false;
    int measured_block_width = 0;
    int measured_block_height = 0;

    void reset() { *this = {}; }
};
inline TextMeasuring text_measuring;

} // namespace wyn
