// The Windows fonts behind font records. Text is laid out in character cells, so each font is fitted to
// the cell that its record gives.
#pragma once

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

// These make a built-in record the current font: the fixed one for pitch 'f', else the proportional one.
void select_stock_font(char pitch);
void select_secure_entry_font();

// Selects the current font into the current context, on the screen with its character extra.
void select_panel_font();

// Creates the font of the current record and stores its handle there.
void create_record_font();
// Of the current font, in tenths of a degree.
int font_escapement();

// Makes the record current, deletes its font and clears its handle.
void delete_font_object(const FontRecord& font);
void delete_all_font_objects();

} // namespace wyn
