// The splitter "$spl3win" between the toolbar's design area and the panel's.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// `window` is the definition of the toolbar's frame: the splitter takes its owner, width and cells from it.
void open_toolbar_splitter(RecordBuffer window);
// Takes one input from the splitter, and lays the panes out for the new height of the toolbar area.
void handle_toolbar_splitter();

} // namespace wyn::editor
