// Copying window definitions between callers' records and the entries of the window table.
#pragma once

#include "core/window_table/window.h"
#include "wyn/return_codes.h"

namespace wyn {

// Appends an entry that holds the record's definition.
Window add_window_from(RecordView record);
// Copies the record over the entry, but for the words and switches that are the library's own.
void store_window_def(const Window& window, RecordView record);

// GET-WINDOW-DEF. The selection stays as it is.
ReturnCode get_window_def(RecordView record);

// Stores the first 200 characters as the current window's title; the second shows it too.
void set_window_title(std::string_view title);
void set_window_caption(std::string_view title);

} // namespace wyn
