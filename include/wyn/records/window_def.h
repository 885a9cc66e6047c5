// KX4-WINDOW-DEF, which is also the layout of an entry of the window table.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

// HIDE-SW
enum class ShowState : char {
    normal = 0,
    shown = 'n',
    no_window = 'y', // the entry has no Windows window at all
    hidden = 'x',
    popup_menu = 'm',
    maximised = 'a',
    minimised = 'i',
    disabled = 'g',
    remove_min_max = 'q',
    restore_min_max = 'r',
};

// SBAR-SW
enum class ScrollBars : char {
    automatic = 0,
    none = 'n',
    paging = 'm',
    repeat = 'r', // the vertical bar scrolls the panel's repeat group
    // Requests that SET-WINDOW-DEF carries out once.
    repaint = 'p',
    scroll = 's',
    set_bars = 'x',
};

// PAINT-SW
enum class PaintState : uint8_t { never_displayed = 0, paint_arrived = 1, displayed = 2 };

// INIT-SW: unless it is `done`, the next display shows every panel of the window.
enum class InitState : uint8_t { done = 0, pending = 1, displaying = 2 };

namespace window_def {

inline constexpr Layout layout{{10, 38, 38, 80, 80}, 1};
// A table entry has a longer numeric part.
inline constexpr int entry_num_len = 50;

inline constexpr Word window_id{Part::numeric, 0};
inline constexpr Word ownr_id{Part::numeric, 2};
inline constexpr Word gui_id{Part::numeric, 4};
inline constexpr Word gui_id2{Part::numeric, 6};
inline constexpr Word width{Part::numeric, 8};
inline constexpr Word height{Part::numeric, 10};
inline constexpr Word row{Part::numeric, 12};
inline constexpr Word col{Part::numeric, 14};
inline constexpr Word tot_width{Part::numeric, 16};
inline constexpr Word tot_height{Part::numeric, 18};
inline constexpr Word hor_disp{Part::numeric, 20};
inline constexpr Word vert_disp{Part::numeric, 22};
inline constexpr Word title_rows{Part::numeric, 24};
inline constexpr Word menu_rows{Part::numeric, 26};
inline constexpr Word menu_id{Part::numeric, 28};
inline constexpr Word menu_id2{Part::numeric, 30};
inline constexpr Word cell_width{Part::numeric, 32};
inline constexpr Word cell_height{Part::numeric, 34};
inline constexpr Word toolbar_rows{Part::numeric, 36};
// In table entries only.
inline constexpr UnsignedWord x_scale{Part::numeric, 38};
inline constexpr UnsignedWord y_scale{Part::numeric, 40};
inline constexpr SplitHandle handle{{Part::numeric, gui_id.offset}, {Part::numeric, 42}};
// Before the window is made, with `foreign_owner`: the owner's handle.
inline constexpr SplitHandle menu_handle{{Part::numeric, menu_id.offset}, {Part::numeric, 46}};

// In ROW and COL both.
inline constexpr int16_t centre_on_screen = -9999;
inline constexpr int16_t centre_in_owner = -9998;

// What MENU-ROWS becomes when the window is given a menu.
inline constexpr int16_t has_menu = -1;

// Values of OWNR-ID that name no window of the table.
inline constexpr int16_t foreign_owner = -1;
inline constexpr int16_t foreground_owner = -2;
inline constexpr int16_t unowned_in_front = -3;

inline constexpr NameItem name{Part::character, 0};
inline constexpr NameItem panel_name{Part::character, 8};
inline constexpr NameItem menu_name{Part::character, 16};
inline constexpr Byte colr{Part::character, 24};
inline constexpr Letter<WindowBorder> bor_type{Part::character, 25};
inline constexpr Letter<InitState> init_sw{Part::character, 26};
inline constexpr Letter<PaintState> paint_sw{Part::character, 27};
inline constexpr Byte opts_sw{Part::character, 28};
inline constexpr Letter<ShowState> hide_sw{Part::character, 29};
inline constexpr Letter<ScrollBars> sbar_sw{Part::character, 30};
inline constexpr Byte no_tabs_sw{Part::character, 31}; // not 0: no field of the window takes input
inline constexpr Byte more_options{Part::character, 32};
inline constexpr Byte cell_size{Part::character, 33}; // cell_units
inline constexpr Byte div_width{Part::character, 34};
inline constexpr Byte div_height{Part::character, 35};
inline constexpr Byte options_3{Part::character, 36};
inline constexpr Byte system_menu{Part::character, 37}; // system_menu_bit

inline constexpr VarItem title{0};

inline constexpr Flag has_menu_accelerators{opts_sw, 0x01};
inline constexpr Flag text_autosize{opts_sw, 0x02};
inline constexpr Flag no_colour_4_fill{opts_sw, 0x02};
inline constexpr Flag no_visibility_adjustment{opts_sw, 0x04};
inline constexpr Flag text_no_title_bar{opts_sw, 0x08};
inline constexpr Flag text_no_system_menu{opts_sw, 0x10};
inline constexpr Flag text_ignore_cell_size{opts_sw, 0x20};
inline constexpr Flag text_no_top_border{opts_sw, 0x40};
inline constexpr Flag has_disabled_buttons{opts_sw, 0x80};

inline constexpr Flag use_3d_effects{more_options, 0x01};
inline constexpr Flag size_in_hundredths{more_options, 0x02};
inline constexpr Flag size_children_to_fit{more_options, 0x04};
inline constexpr Flag has_tab_control{more_options, 0x08};
inline constexpr Flag minimum_size{more_options, 0x10};
inline constexpr Flag status_bar{more_options, 0x20};
inline constexpr Flag siblings_scroll_along{more_options, 0x40};
inline constexpr Flag position_in_pixels{more_options, 0x80};

inline constexpr Flag context_help{options_3, 0x01};
inline constexpr Flag clip_children{options_3, 0x02};
inline constexpr Flag toolbar_sunken_border{options_3, 0x04};
inline constexpr Flag horizontal_bar_shown{options_3, 0x08};
inline constexpr Flag vertical_bar_shown{options_3, 0x10};
inline constexpr Flag anchored{options_3, 0x40};
inline constexpr Flag outside_split_layout{options_3, 0x80};

} // namespace window_def

} // namespace wyn
