// The bytes of the window table: entries back to back in the first object of the object chain. An entry is a
// length word and a window definition with parts of fixed size, but for the title area at its end.
#pragma once

#include "core/window_table/window.h"

namespace wyn {

// The whole entry, which moves with every change of the table; empty when the window is gone.
Bytes entry_of(const Window& window);

// A zeroed entry at the end of the table, with no room for a title yet.
Window append_window_entry();
void erase_window_entry(const Window& window);
// Grows the title area to that size. It never shrinks.
void widen_title_area(const Window& window, size_t size);

void move_window_to_front(const Window& window);
void move_window_to_end(const Window& window);

} // namespace wyn
