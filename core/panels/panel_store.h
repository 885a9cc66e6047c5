// The panels in memory: one block for each panel and window, from its loading to its release.
#pragma once

#include "core/panels/object_head.h"
#include "core/panels/panel.h"
#include "wyn/return_codes.h"

namespace wyn {

// The current window's panel of that name, without making it current; false for a menu.
Panel loaded_panel(Name name);
// In heap order, which is the order of loading.
std::vector<Panel> panels_of_window(int window_id);
// Replaces the name by that of the current window's next panel; an empty name gives the first. False at the end.
bool next_loaded_panel_name(Name& name);

// Makes the panel current and leaves the current field and other items alone.
void select_panel(const Panel& panel);
// Makes the current window's panel of that name current; false, with nothing changed, when it is not loaded.
bool select_loaded_panel(Name name);

// Makes the named panel current for the current window, with no field current. It is the window's own, a copy of
// another window's or of a program record, or read from the panel files. Answers ok, not_found, no_memory, or
// moved_out: loaded, but the other window's image now lies in the transfer file.
ReturnCode load_panel(Name name);
constexpr bool is_loaded(ReturnCode result) { return result == rc::ok || result == rc::moved_out; }
// Copies the current panel and makes the copy current and the window's panel; results as for load_panel.
ReturnCode copy_panel(Name new_name);
// Frees the current window's panel of that name. No panel is current afterwards.
void release_panel(Name name);
// Brings back the image of the named panel of any window when it lies in the transfer file.
void restore_swapped_panel(Name name);

// Writes the window's panel to the current panel file.
ReturnCode write_panel();
// READ-NEXT-PANEL: walks the window's panels (begun by a name of 0xFF) or loads the file's (begun by an empty one).
ReturnCode read_next_panel(Name& name);

// END-SESSION: forgets the current panel and its items, and where the walks stood.
void reset_panel_store();

} // namespace wyn
