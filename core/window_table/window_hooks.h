// What the model asks of the window layer. All of it works on the current window, and does nothing to a
// window that has no Windows window.
#pragma once

#include "wyn/name.h"

namespace wyn {

// False when Windows refuses the window.
bool create_panel_window();
void create_status_bar();
void close_panel_window();

enum class Sizing { later, first };
void size_panel_window(Sizing sizing = Sizing::later);
// Runs every step that follows a change of size, whether or not the size changed.
void refit_window_to_client();
// The new origin is already in the window's entry.
void scroll_client_area(int old_vert_disp, int old_hor_disp);
// Turns WIDTH and HEIGHT of a toolbar parent from cells into pixels.
void init_window_metrics();
int vertical_scroll_width();
int horizontal_scroll_height();

void set_window_title_and_icon();
// Applies the window's HIDE-SW, and its SYSTEM-MENU.
void apply_show_state();
void set_system_menu_options();
void set_clip_children(bool clip);
void show_window_menu();
void destroy_window_menu();

void activate_window();
void bring_to_foreground();
void focus_panel_window();
void display_window();
void fill_window_background();
void pump_pending_messages();

// The current tab page's place among its owner's tabs, from 0; and the page on a tab of the current window.
int tab_index_of_window();
Name tab_page_window_name(int index);

enum class TabFocus {
    none,
    wanted, // the tab control is to get the focus
    held,
    leaving,
};
// For the tab order of a tab page. `may_take`: the cursor is about to wrap round, so the tabs can have a turn.
TabFocus tab_focus_state(bool may_take);

enum class CaptureKind { drag, fixed };
// A new capture; `second_window_id` names another window that takes part in it.
void set_mouse_capture(CaptureKind kind, int second_window_id = 0);
void release_mouse_capture();

// Moves the current field's control by as much as the field has moved, and gives it the field's size.
void move_field_control(int old_row, int old_col);
// The height of a combo box in the "?ALN" font; 0 without that key.
int combo_alignment_height();

} // namespace wyn
