// Word-wrapped text with inline codes for font, colour and style class.
#pragma once

#include <windows.h>

#include <string_view>

namespace wyn {

// Into the current context, beginning in the current font. During a measuring pass it draws nothing and leaves
// the block's size in text_measuring.
void draw_rich_text(std::wstring_view text, const RECT& area);

} // namespace wyn
