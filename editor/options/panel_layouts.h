// The dialogs for the options of a panel. Their targets are items of the panel's real definition.
#pragma once

#include "editor/options/option_row.h"
#include "editor/properties/option_lists.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor::layouts {

using namespace option_row;

// Colours and fonts are chosen in the property window: these boxes can only give one up.
inline constexpr int unchosen = 0;

// Title and description take 80 bytes each, so the window border's letter lies at 160 and the
// boxes follow at 161 to 165. A new row needs a place of its own, since `data_length` just takes
// the furthest end and does not notice an overlap.
inline constexpr OptionRow appearance_rows[]{
    // The title has a companion item, `title_rows`, which no row here writes;
    // `edit_panel_appearance` sets it when this text has changed.
    text("~Title:", dialog_item(0, 80), panel_def::title),
    text("~Description:", dialog_item(80, 80), panel_def::description),
    letter("Window border", 160, panel_def::win_bor_type, option_list::window_border),
    box("Keep the panel's ~color", 161, panel_def::colr, unchosen).on_key(key::f2),
    box("Keep the panel's ~font", 162, panel_def::font_id, unchosen).on_key(key::f3),
    box("~System color for customs", 163, panel_def::system_colour_for_customs),
    box("~Overlaid icons", 164, panel_def::overlaid_icons),
    box("~Use 3d effects", 165, panel_def::use_3d_effects),
};
// As in the other layouts below, `storing_key` stays `key::none`, so Enter alone stores.
inline constexpr OptionLayout appearance{"$appears", appearance_rows};

// Named because `edit_input_options` may correct this box after the rows have been shown. It
// follows the three digits of the key at 1 to 3.
inline constexpr Text override_required_box = dialog_item(4, 1);
// The double-click item means the opposite of its label, hence `ticked_if_clear`: a 0 in the item
// shows "y", and taking the tick away stores 1.
inline constexpr OptionRow input_rows[]{
    // A tick stores `colr::highlight` and its removal 0. Another colour shows as ticked too, and
    // is kept unless the user changes the box.
    box("~Color the current field", 0, panel_def::cur_fld_colr, colr::highlight).on_key(key::f2),
    number("~Key that overrides edits:", dialog_item(1, 3), panel_def::edit_ov_key),
    box("Moving back overrides ~required fields", override_required_box.offset, byte_of(panel_def::override_req),
        static_cast<int>(OverrideRequired::yes_b)),
    box("~Double-click acts as Enter", 5, panel_def::double_click_not_enter, 1, Conversion::ticked_if_clear),
};
inline constexpr OptionLayout input{"$inptpan", input_rows};

// A zero byte shows as 'B', the default `for_zero` of `letter`. Whether a row becomes a check box
// or radio buttons follows from its option list through `has_radio_buttons`, and so do the field
// ids of the rows after it.
inline constexpr OptionRow numeric_rows[]{
    letter("~Blank numerics", 0, panel_def::blank_nums, option_list::yes_by_default),
    letter("~Shift numerics", 1, panel_def::shift_nums, option_list::no_by_default),
    letter("~Assume decimal", 2, panel_def::assume_dec, option_list::no_by_default),
    letter("~Initialize numerics", 3, panel_def::init_nums, option_list::yes_by_default),
    letter("~Format numerics", 4, panel_def::format_nums, option_list::yes_by_default),
};
inline constexpr OptionLayout numeric{"$numeric", numeric_rows};

// `field_number` counts ids in the order of these rows, so moving a row changes ids even when its
// data offset stays the same.
inline constexpr OptionRow cursor_control_rows[]{
    letter("Cursor", 0, panel_def::curs_show, option_list::panel_cursor_show),
    letter("Allow ~vertical movement", 1, panel_def::curs_in_fld, option_list::cursor_movement),
    letter("~Skip to the next field when one is full", 2, panel_def::curs_skip, option_list::yes_by_default),
    letter("~Wrap from the last field to the first", 3, panel_def::curs_wrap, option_list::yes_by_default),
};
inline constexpr OptionLayout cursor_control{"$cursctr", cursor_control_rows};

// The keyword starts at 11, which leaves the panel name at 3 eight bytes. The message line box is
// ticked only when `msg_len` equals `own_message_line`; any other length shows "n" and survives as
// long as the user leaves the box alone.
inline constexpr OptionRow support_rows[]{
    key_code("~Key:", 0, panel_def::help_key),
    name("~Panel:", 3, panel_def::help),
    text("Key~word:", dialog_item(11, 80), panel_def::help_keyword),
    box("Show a message ~line", 91, panel_def::msg_len, panel_def::own_message_line, Conversion::ticked_if_equal),
    box("~Color the message", 92, panel_def::msg_colr, colr::highlight).on_key(key::f3, HookKey::anywhere),
    text("~Text:", dialog_item(93, 80), panel_def::msg_text),
};
inline constexpr OptionLayout support{"$support", support_rows};

// Three digits a key, so row n, counted from 0, starts at 3 * n: the 24 rows start at 0 to 69 and
// fill 72 bytes. The spare rows stand for words 21, 22, 18 and 19 of `curs_keys`, so a row's
// position does not tell its slot.
inline constexpr OptionRow cursor_key_rows[]{
    key_code("Cursor left:", 0, panel_def::left_key),
    key_code("Cursor right:", 3, panel_def::right_key),
    key_code("Cursor up:", 6, panel_def::up_key),
    key_code("Cursor down:", 9, panel_def::down_key),
    key_code("Tab:", 12, panel_def::tab_key),
    key_code("Backtab:", 15, panel_def::backtab_key),
    key_code("Tab erase:", 18, panel_def::tb_erase_key),
    key_code("Backtab erase:", 21, panel_def::bt_erase_key),
    key_code("Delete:", 24, panel_def::delete_key),
    key_code("Backspace:", 27, panel_def::backspac_key),
    key_code("Erase:", 30, panel_def::erase_key),
    key_code("Insert:", 33, panel_def::insert_key),
    key_code("Home:", 36, panel_def::home_key),
    key_code("End:", 39, panel_def::end_key),
    key_code("First field:", 42, panel_def::home_pan_key),
    key_code("Last field:", 45, panel_def::end_pan_key),
    key_code("Scroll left:", 48, panel_def::scrl_lt_key),
    key_code("Scroll right:", 51, panel_def::scrl_rt_key),
    key_code("Scroll up:", 54, panel_def::scrl_up_key),
    key_code("Scroll down:", 57, panel_def::scrl_dn_key),
    key_code("Spare 1:", 60, panel_def::curs_keys.word(21)),
    key_code("Spare 2:", 63, panel_def::curs_keys.word(22)),
    key_code("Spare 3:", 66, panel_def::curs_keys.word(18)),
    key_code("Spare 4:", 69, panel_def::curs_keys.word(19)),
};
inline constexpr OptionLayout cursor_keys{"$curkeys", cursor_key_rows};

// A list, and so not made of rows.
namespace control_keys {
inline constexpr Name panel{"$ctrkeys"};
// Both places are relative to one entry. The entry with index 5 begins at 5 * 4 = 20, with its
// code at 20 to 22 and its mark at 23.
inline constexpr Text code = dialog_item(0, 3);
inline constexpr Text mark = dialog_item(3, 1); // "x" for a negative code
// Code and mark together, 3 + 1; it has to change with either of them.
inline constexpr size_t entry_length = 4;
// A full list takes 100 * 4 = 400 bytes of field data.
inline constexpr size_t count = 100;
} // namespace control_keys

// Four choices are more than two, so the row gets a radio button for each: it uses four field ids
// but one byte of data.
inline constexpr PropertyOption date_layouts[]{
    {"Default", "year month day"}, {"d", "day month year"}, {"m", "month day year"}, {"/", "month/day/year"}};
inline constexpr OptionRow panel_data_rows[]{
    // A zero byte shows as 'y' here and not as the usual 'B'.
    letter("Dates in the program's data", 0, panel_def::prog_date, date_layouts, 'y'),
};
inline constexpr OptionLayout panel_data{"$pandata", panel_data_rows};

// Fourteen boxes of one byte, at 0 to 13. A tick stores 1 and its removal 0.
inline constexpr OptionRow text_option_rows[]{
    box("No ~field borders", 0, panel_def::text_no_field_borders),
    box("No ~pushbutton borders", 1, panel_def::text_no_button_borders),
    box("No ~icons", 2, panel_def::text_no_icons),
    box("~Autosize to screen", 3, panel_def::text_autosize),
    box("No ~window border", 4, panel_def::text_no_window_border),
    box("No ~titlebar", 5, panel_def::text_no_title_bar),
    box("No ~system menu", 6, panel_def::text_no_system_menu),
    box("~Gui no current color", 7, panel_def::no_current_colour),
    box("Text ignore ~cell size", 8, panel_def::text_ignore_cell_size),
    box("Text no top ~border", 9, panel_def::text_no_top_border),
    box("2.X sc~rolling panel", 10, panel_def::v2_scrolling_panel),
    box("2.X window tit~le", 11, panel_def::v2_window_title),
    box("2.X ~mnemonics", 12, panel_def::v2_mnemonics),
    box("Always pass ~data", 13, panel_def::always_pass_data),
};
inline constexpr OptionLayout text_options{"$textopt", text_option_rows};

namespace sizing_place {
// The rows below and `sizing_axes` in panel_sizing.cpp share these places. A cell size has two
// digits, so 99 is the largest that fits.
inline constexpr Text cell_width = dialog_item(0, 2), cell_height = dialog_item(2, 2), units = dialog_item(4, 1);
// Nine characters, the length to which the texts in `divisions` are padded; `division_named` looks
// for an exact match with one of them.
inline constexpr Text width_division = dialog_item(5, 9), height_division = dialog_item(14, 9);
inline constexpr Text total_width = dialog_item(23, 4), total_height = dialog_item(27, 4);
inline constexpr Text total_units = dialog_item(31, 1);
} // namespace sizing_place

// `panel_sizing.cpp` shows and compares these same letters, so a letter changed here changes there
// too.
inline constexpr std::string_view in_pixels = "p", by_font = "f", no_total = "B", in_cells = "c", in_hundredths = "i";
// The order of these two lists fixes the button numbers: `font_button` is 1 and `no_total_button`
// is 0 in panel_sizing.cpp. A choice put in front would shift them.
inline constexpr PropertyOption cell_unit_choices[]{{in_pixels, "pixels"}, {by_font, "the panel's font"}};
inline constexpr PropertyOption total_unit_choices[]{
    {no_total, "none"}, {in_cells, "cells"}, {in_hundredths, "1/100 inch"}};
// By DIV-WIDTH or DIV-HEIGHT.
inline constexpr std::string_view divisions[]{"None     ", "1/2 cell ", "1/4 cell ", "1/8 cell ", "1/16 cell"};

// The units and divisions have no target, so `show_sizing` fills them and `read_cell_size` and
// `read_total_size` read them. The ids run: cell sizes 1 and 2, cell units 3 and 4, divisions 5
// and 6, totals 7 and 8, total units 9 to 11.
inline constexpr OptionRow sizing_rows[]{
    number("~Width:", sizing_place::cell_width, panel_def::cell_width),
    number("~Height:", sizing_place::cell_height, panel_def::cell_height),
    choice("Cell size follows", sizing_place::units, cell_unit_choices),
    text("W~idth:", sizing_place::width_division),
    text("H~eight:", sizing_place::height_division),
    number("Wi~dth:", sizing_place::total_width, panel_def::tot_width),
    number("Hei~ght:", sizing_place::total_height, panel_def::tot_height),
    choice("Total size in", sizing_place::total_units, total_unit_choices),
};
inline constexpr OptionLayout sizing{"$sizing", sizing_rows};

// The value of both boxes is 0, so a changed box stores 0 however it ends up; that is how the
// colour or font is given up.
inline constexpr OptionRow toolbar_rows[]{
    box("Keep the toolbar's ~color", 0, panel_def::colr, unchosen).on_key(key::f2),
    box("Keep the toolbar's ~font", 1, panel_def::font_id, unchosen).on_key(key::f3),
};
inline constexpr OptionLayout toolbar{"$tbaropt", toolbar_rows};

} // namespace wyn::editor::layouts
