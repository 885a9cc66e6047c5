// The window table: one entry for each open window, the active one first. Finding and selecting windows, and
// the changes to the table that need no screen.
#pragma once

#include "core/window_table/window.h"

#include <vector>

namespace wyn {

// These look windows up without making any current, and answer a false window when there is none.
std::vector<Window> all_windows();
Window first_window();
Window find_window(int id);
Window find_window(const Name& name);
Window owner_of(const Window& window);
// The window, its owner, and so on up to one that has none.
std::vector<Window> owner_chain(const Window& window);

// These set the current window only, not its panel, and leave the selection alone when they fail.
void select_window(const Window& window);
bool select_window_by_id(int id);
// A name whose first byte is 0 selects the active window.
bool select_window_by_name(const Name& name);

// Makes the current window's PANEL-NAME panel current; false, with no panel current, when that is not loaded.
bool select_window_panel();
// Makes the active window current with its panel; with an empty table, none.
void select_first_window();

// The window that a new window or a box is to belong to: with `after`, that window's owner if it has one, else
// a window behind it in the table. Only windows on the screen count, and main windows before others unless
// `any` is set. Without `any` there is none when "?OWN" asks for unowned windows.
Window next_active_window(const Window& after, bool any);

// The lowest id from 1 to 100 that is not in use; 0 when there is none.
int lowest_free_window_id();

// Frees all that the window has loaded and removes its entry. Nothing while CLOSE-WINDOW is destroying it.
void remove_window_entry(int id);

// A window with a toolbar lies in a toolbar parent, which is named after the child's id and carries its menu.
bool is_toolbar_parent_name(const Name& name);
bool is_toolbar_parent(const Window& window);
Name toolbar_parent_name(int child_id);
// The id in a toolbar parent's name; 0 for any other window.
int toolbar_child_id(const Window& parent);
// The window's toolbar parent if it has one, else the window itself.
Window frame_window_of(const Window& window);

// Keeps the current panel's name, to make it current again after the next window switch of the converse.
void remember_panel_to_restore();

struct WindowTableState {
    // Which window each entry of the table is, in table order.
    struct Place {
        uint32_t serial = 0;
        size_t offset = 0;
        size_t length = 0;
    };
    std::vector<Place> places;

    int closing_window_id = 0; // the window whose Windows window CLOSE-WINDOW is destroying
    // While SET-WINDOW-DEF resizes a window: which, and its size before.
    Name resize_window_name;
    int resize_old_width = -1;
    int resize_old_height = -1;
    int paging_window_id = 0;
    int32_t paging_page = 0;
    int32_t paging_page_count = 0;
    Name restore_panel_name;
    int capture_window_id = 0; // the window that holds the capture asked for by CAPTURE-SW

    void reset() { *this = {}; }
};

inline WindowTableState window_table;

} // namespace wyn
