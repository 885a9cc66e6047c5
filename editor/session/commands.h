// The ids of the main window's menu and the keys of its tool buttons. Callers of the editor take commands
// over by these numbers, so they never change.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

namespace menu_id {
inline constexpr int open_panel = 21, new_panel = 22, open_file = 23, new_file = 24, generate = 25, save = 26,
                     save_as = 27, exit = 28, delete_panel = 29, choose_image = 30, import = 31;
// The forms front end takes these two over.
inline constexpr int page_setup = import, test_print = 32;

inline constexpr int add_static = 41, add_custom = 42, add_entry = 43, add_push_button = 44, add_radio_button = 45,
                     add_check_box = 46, add_combo_box = 47, add_list_box = 48, add_image = 49, add_vertical_bar = 50,
                     add_horizontal_bar = 51, edit_menu = 52, add_subpanel = 57;
inline constexpr int delete_item = 53, delete_nothing = 54, group_items = 55, repeat_items = 56;
inline constexpr int first_item_dialog = 61, last_item_dialog = 65;
inline constexpr int new_group = 81, new_repeat = 82, edit_toolbar = 83, remove_toolbar = 84, toolbar_options = 85,
                     delete_group = 86, delete_repeat = 87;
inline constexpr int appearance = 101, input_options = 102, numeric_options = 103, cursor_control = 104, support = 105,
                     control_keys = 107, cursor_keys = 108, panel_data = 110, tab_order = 111, text_options = 112,
                     sizing = 113;
inline constexpr int test = 121, preview = 122, show_subpanels = 123;
inline constexpr int about = 142, introduction = 143, property_help = 144, help_index = 999;
inline constexpr int cut = 161, copy = 162, paste = 163, clear = 164, undo = 165, align = 166, select_all = 167;
} // namespace menu_id

namespace tool_key {
inline constexpr KeyCode add_static = 501, add_custom = 502, add_entry = 503, add_push_button = 504,
                         add_radio_button = 505, add_check_box = 506, add_combo_box = 507, add_list_box = 508,
                         add_image = 509, add_vertical_bar = 510, add_horizontal_bar = 511, edit_menu = 512,
                         group_items = 513, repeat_items = 514, edit_toolbar = 527, add_subpanel = 528;
// These choose what the option box edits.
inline constexpr KeyCode type = 515, protection = 516, program_control = 517, required = 518, format_kind = 519,
                         border = 522, usage = 523;
inline constexpr KeyCode delete_item = 521, tab_order = 524, field_values = 525;
} // namespace tool_key

} // namespace wyn::editor
