// The size of a text in tenths of a cell of the current window.
#pragma once

#include <string_view>

namespace wyn {

// In the font that is selected into the current drawing context.
int text_width_tenths(std::string_view text);
int text_width_tenths_in_font(std::string_view text, int font_id);
// Word-wrapped into the width.
int text_height_tenths(std::string_view text, int font_id, int width_tenths);

} // namespace wyn
