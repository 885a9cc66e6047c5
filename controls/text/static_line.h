// The way from a static's text to the painter that it asks for.
#pragma once

#include <cstdint>
#include <string_view>

namespace wyn {

// In window cells, with the size in tenths. The flags are those of draw_text_run. A line static has its first byte
// drawn as a vertical line, a horizontal line or one box character.
void draw_static_line(int row, int col, int width, int height, std::string_view text, uint8_t colour, bool is_line,
                      int flags);

} // namespace wyn
