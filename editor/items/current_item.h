// The item that the property window, the quick-edit boxes and the commands act on, and how one is found.
#pragma once

#include "editor/session/editor_state.h"
#include "windows/mouse/hit_tests.h"

#include <optional>
#include <string>

namespace wyn::editor {

// Names one item of the edited panel.
struct ItemRef {
    int kind = item::panel; // a field id, or one of item::
    int static_row = 0;     // a static is known by where it begins
    int static_col = 0;
    int id = 0; // of a group or repeat group

    bool operator==(const ItemRef&) const = default;
};

ItemRef current_item_ref();
// Only notes which item it is; `make_item_current` also fetches it.
void name_current_item(const ItemRef& which);
void make_item_current(const ItemRef& which);

// Reads the current item's definition into the session's buffer of its kind.
void fetch_current_item();
// The initial value of the field last fetched, as its format shows it; 500 bytes, blank padded. It is renewed
// only for a field whose value is kept in a program form.
inline std::string numeric_display_buffer;

void refresh_property_list();

// A field before a static, a group and a repeat group; the panel when there is none. Changes no buffer.
ItemRef find_item_at(int row, int col);
// Waits for a click in the edited panel; nothing when the input was something else.
std::optional<PanelCell> pick_edit_position();
// Moves the cursor of the editor's converse record into the current item.
void clamp_cursor_to_item();

// WD-HIDE-SW of the panel's edit window.
void set_edit_window_hide_switch(char letter);

} // namespace wyn::editor
