// The front end's own records for calling WYN. Each keeps its contents from one call to the next, so what one
// use leaves in it the next one finds: the page set-up opens with the title the window record holds, and shows
// again the values that it showed last.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::forms {

// A KX4-WINDOW-DEF.
RecordBuffer& window_block();
// The converse record without long lengths and subpanel names, with room behind it for a dialog's areas.
RecordBuffer& converse_block();

// All zero but the lens words.
void reset_window_block();
void reset_converse_block();
// Zeroes the numeric and character parts and leaves the rest: a window's title, the areas behind a converse record.
void clear_data_parts(const RecordBuffer& block);

} // namespace wyn::forms
