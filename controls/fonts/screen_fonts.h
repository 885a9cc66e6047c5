// The Windows fonts behind font records. Text is laid out in character cells, so each font is fitted to
// the cell that its record gives.
#pragma once

#include "core/fonts/font_hooks.h"
#include "core/fonts/font_record.h"

namespace wyn {

// The positions of the "?FON" string.
enum class FontOption {
    shrink_to_full_cell = 0,   // stock cells are 8 by 16, and fonts that do not fit become Courier New or Arial
    one_pixel_wider = 1,       // fonts are asked for one pixel wider than the cell
    widen_printer_fonts = 2,   // to the width of the screen cell, with character extra
    trace_printer_fonts = 3,   // a trace line for each
    plain_printer_fonts = 4,   // default weight, precision and quality
    fit_sample = 6,            // the "?STR" text must fit, not just the average character
    spread_remainder = 7,      // with fit_sample: the last spare pixels become a fraction of the character extra
    own_printer_word_wrap = 8, // wrapped texts are printed line by line, not by DrawText
};
bool font_option(FontOption option);

// Makes the built-in record for secure entry fields the current font.
void select_secure_entry_font();

// Selects the current font into the current context, on the screen with its character extra.
void select_panel_font();

// Of the current font, in tenths of a degree.
int font_escapement();

} // namespace wyn
