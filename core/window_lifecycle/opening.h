// Opening windows: from a definition, from a panel, or because a function needs one.
#pragma once

#include "core/window_table/window.h"
#include "wyn/records/window_def.h"
#include "wyn/return_codes.h"

namespace wyn {

// OPEN-WINDOW. It writes the cell size, the toolbar items and a made-up name back into the record.
ReturnCode open_window(RecordView record);

// Opens the window of an entry that has just been added: it gets its id, the first place in the table, its
// Windows window and its menu, and is current. When that fails the entry is gone.
bool open_added_window(const Window& window);

// Opens a window named, sized and styled after the panel and loads the panel into it. `position` is a converse
// record whose output part moves the panel.
ReturnCode open_panel_window(const Name& panel, RecordView position = {}, int owner_id = 0,
                             ShowState show = ShowState::normal);

// Opens an 80 by 25 window of that name when no window is open.
enum class InternalWindowFor { panel, menu };
void ensure_internal_window(const Name& name, InternalWindowFor purpose = InternalWindowFor::panel);

} // namespace wyn
