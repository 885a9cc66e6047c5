// The sample texts of the colour and font dialogs. The library draws colour 6 and font -2 from the editor's work
// records, so a sample shows what is being edited.
#pragma once

#include "editor/colours/colour_panels.h"

namespace wyn::editor {

// Of the current panel.
void redraw_sample(SamplePlace place);

// Shows a sample in a window of its own until the user closes that.
void show_preview(uint8_t colour, int font);
// Draws a sample in the preview font where nobody sees it, which has the library fit the font and note the result
// in the work record.
void draw_hidden_font_sample();

} // namespace wyn::editor
