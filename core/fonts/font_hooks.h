// What the font and colour tables ask of the drawing code above them.
#pragma once

#include "core/fonts/font_record.h"

namespace wyn {

// Makes a built-in record the current font: the fixed one for pitch 'f', else the proportional one.
void select_stock_font(char pitch);
// Creates the font of the current record and stores its handle there.
void create_record_font();
// Makes the record current, deletes its font and clears its handle.
void delete_font_object(const FontRecord& font);
void delete_all_font_objects();

// Writes a built-in colour into the CO-FG-BG groups as RGB values. False for the preview colour.
bool export_colour_rgb(int colour, Bytes groups);

} // namespace wyn
