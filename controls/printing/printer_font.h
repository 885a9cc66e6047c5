// On paper each screen font is replaced by a printer font whose text is as wide as the screen's.
#pragma once

#include "windows/owners.h"

#include <cstdint>

namespace wyn {

// Puts the printer font in the current font record and the current context. Calls come in pairs, which do not
// nest; rich text restores and selects again around each change of font.
void select_printer_font();
void restore_screen_font();

// The pair, while printing; nothing on the screen.
class [[nodiscard]] PrinterFont : Pinned {
public:
    PrinterFont();
    ~PrinterFont();

private:
    bool selected_;
};

// Of the screen font that was matched last: its character set, and the height of its "x".
uint8_t printer_font_charset();
int printer_char_height();

// The next print matches its fonts anew.
void forget_matched_font();

} // namespace wyn
