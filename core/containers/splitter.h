// The splitter windows between the frames of a container.
#pragma once

#include "core/window_table/window.h"

namespace wyn {

bool is_splitter(const Window& window);

// Moves the current window, a splitter, to the converse record's cursor cell and fits the frames around it.
void move_splitter(RecordView record);

} // namespace wyn
