// KX4-PANEL-DEF, which is also the first area of a stored panel.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class CursorInField : char { standard = 0, vertical = 'v' };
// Zero switches wrapping on and 'n' switches it off, so a cleared byte wraps. This differs from
// YesNo, where zero is a third state, neither yes nor no.
enum class CursorWrap : char { wrap = 0, none = 'n', wrap_and_report = 'r' };
// OVERRIDE-REQ: whether moving backwards may leave a required field empty.
enum class OverrideRequired : char { unset = 0, no = 'c', yes_a = 'a', yes_b = 'b' };
// The slash form has its own code beside 'm', so code that asks for month-day-year order has to
// accept both 'm' and '/'.
enum class ProgramDate : char {
    year_month_day = 0,
    day_month_year = 'd',
    month_day_year = 'm',
    month_day_year_slash = '/',
};
// INITIAL-SW: unless it is `displayed`, the next display is a first display.
enum class InitialState : uint8_t { displayed = 0, loaded = 1, made_current = 2 };

namespace panel_def {

// The first four numbers are the part lengths and the next eight the item lengths, in VarItem
// order. They must agree: 40+40+50+40+0+80+1+40 is 291, the variable part. The 15 words take 30
// bytes, the length of the lens part. Likewise prog_cnt_l ends at 48 and initial_sw at 76, so a
// new item at the end of a part means a larger number here.
inline constexpr Layout layout{{30, 48, 76, 291, 40, 40, 50, 40, 0, 80, 1, 40, 0, -1, 40}, 8};

// The place depends on the number of variable items: four part lengths and eight item lengths fill
// 24 bytes, the word at 24 has no item, and this one comes at 26. In ocx_parm, with two items, the
// same sum gives 14. The layout puts -1 here and 40 in numl_len.
inline constexpr Word lenl_len{Part::lens, 26};
inline constexpr Word numl_len{Part::lens, 28};

inline constexpr Word width{Part::numeric, 0};
inline constexpr Word height{Part::numeric, 2};
inline constexpr Word row{Part::numeric, 4};
inline constexpr Word col{Part::numeric, 6};
inline constexpr Word fld_cnt{Part::numeric, 8};
inline constexpr Word prog_cnt{Part::numeric, 10};
inline constexpr Word prog_len{Part::numeric, 12};
inline constexpr Word help_key{Part::numeric, 14};
inline constexpr Word edit_ov_key{Part::numeric, 16};
inline constexpr Word msg_refresh{Part::numeric, 18};
inline constexpr Word title_rows{Part::numeric, 20};
inline constexpr Word def_pb{Part::numeric, 22};
// Follows def_pb at 22 with a gap: the word at 24 has no item here, so offsets cannot be worked
// out by counting the items.
inline constexpr Word menu_rows{Part::numeric, 26};
inline constexpr Word tot_width{Part::numeric, 28};
inline constexpr Word tot_height{Part::numeric, 30};
// Signed, because zero and the negative values are codes and not lengths. Compare it with the
// three constants below before using it as a size.
inline constexpr Word msg_len{Part::numeric, 32};
inline constexpr Word cell_width{Part::numeric, 34};
inline constexpr Word cell_height{Part::numeric, 36};
inline constexpr Word font_id{Part::numeric, 38};
// The long counterpart of prog_len, for values above the 32767 that a signed word can hold. This
// one and prog_cnt_l lie at the end of the numeric part, away from their short forms at 12 and 10.
inline constexpr Long prog_len_l{Part::numeric, 40};
inline constexpr Long prog_cnt_l{Part::numeric, 44};

// Values of MSG-LEN.
inline constexpr int16_t no_message_line = 0;
inline constexpr int16_t own_message_line = -1;
inline constexpr int16_t main_status_bar = -2;

inline constexpr NameItem name{Part::character, 0};
inline constexpr NameItem menu_name{Part::character, 8};
inline constexpr Byte cur_fld_colr{Part::character, 17};
inline constexpr Letter<YesNo> curs_skip{Part::character, 18};
inline constexpr Letter<CursorShow> curs_show{Part::character, 19};
inline constexpr Letter<CursorInField> curs_in_fld{Part::character, 20};
// The YesNo switches have three states. A zero byte is `unset`, so a test for `no` does not catch
// a panel where the option was never given, and a test for "not yes" takes both.
inline constexpr Letter<YesNo> shift_nums{Part::character, 21};
inline constexpr Letter<YesNo> blank_nums{Part::character, 22};
inline constexpr Letter<YesNo> assume_dec{Part::character, 23};
inline constexpr Letter<YesNo> format_nums{Part::character, 24};
inline constexpr Letter<CursorWrap> curs_wrap{Part::character, 25};
inline constexpr Letter<YesNo> init_nums{Part::character, 26};
// Its letters are not those of YesNo: 'c' is the refusal and both 'a' and 'b' allow it, so
// comparing with just one of the two misses the other.
inline constexpr Letter<OverrideRequired> override_req{Part::character, 27};
// A number, not a letter. For example 5 takes the cell of stock font -5, while 0 means plain
// pixels.
inline constexpr Byte cell_size{Part::character, 28};             // cell_units
inline constexpr Byte cell_height_increment{Part::character, 29}; // forms only; a filler in the copy file
inline constexpr Byte misc_options{Part::character, 30};
inline constexpr Byte div_width{Part::character, 31};
inline constexpr Byte div_height{Part::character, 32};
inline constexpr Byte colr{Part::character, 38};
inline constexpr Letter<ProgramDate> prog_date{Part::character, 39};
inline constexpr NameItem help{Part::character, 40};
inline constexpr Byte text_options{Part::character, 48};
inline constexpr NameItem toolbar_name{Part::character, 57};
inline constexpr Byte msg_colr{Part::character, 65};
inline constexpr Byte more_options{Part::character, 66};
inline constexpr Byte options_3{Part::character, 67};
inline constexpr Byte options_4{Part::character, 68};
inline constexpr Byte options_5{Part::character, 69};
inline constexpr Byte tab_options{Part::character, 70};
inline constexpr Byte options_6{Part::character, 71};
inline constexpr Byte options_7{Part::character, 72};
// The bits take commands away, so zero leaves the menu whole; 0x21 drops restore and close.
inline constexpr Byte system_menu{Part::character, 73}; // system_menu_bit
// While this is zero the border follows from title_rows and menu_rows, so a change to those can
// also change the frame.
inline constexpr Letter<WindowBorder> win_bor_type{Part::character, 74};
// Holds the raw numbers 0 to 2 rather than letters, and zero is a real state: a cleared byte reads
// as already displayed. Set `loaded` or `made_current` to get a first display.
inline constexpr Letter<InitialState> initial_sw{Part::character, 75};

// An item's number picks its length word, and its place is the sum of the lengths before it. With
// the layout's lengths title starts at 40, curs_keys at 80, ctrl_keys at 130, msg_text at 170 and
// help_keyword at 251. A longer description moves all the others, so fixed offsets must not be
// used.
inline constexpr VarItem description{0};
inline constexpr VarItem title{1};
inline constexpr VarItem curs_keys{2};
inline constexpr VarItem ctrl_keys{3};
inline constexpr VarItem syns{4};
inline constexpr VarItem msg_text{5};
inline constexpr VarItem user_data{6};
inline constexpr VarItem help_keyword{7};

// Each key is a word counted from the start of curs_keys, so it moves with that item. With the
// layout's lengths delete_key, word 8, is 16 bytes in, at 96 of the variable part.
inline constexpr VarWord left_key = curs_keys.word(0);
inline constexpr VarWord right_key = curs_keys.word(1);
inline constexpr VarWord up_key = curs_keys.word(2);
inline constexpr VarWord down_key = curs_keys.word(3);
inline constexpr VarWord tab_key = curs_keys.word(4);
inline constexpr VarWord backtab_key = curs_keys.word(5);
inline constexpr VarWord tb_erase_key = curs_keys.word(6);
inline constexpr VarWord bt_erase_key = curs_keys.word(7);
inline constexpr VarWord delete_key = curs_keys.word(8);
inline constexpr VarWord backspac_key = curs_keys.word(9);
inline constexpr VarWord erase_key = curs_keys.word(10);
inline constexpr VarWord insert_key = curs_keys.word(11);
inline constexpr VarWord home_key = curs_keys.word(12);
inline constexpr VarWord end_key = curs_keys.word(13);
inline constexpr VarWord scrl_up_key = curs_keys.word(14);
inline constexpr VarWord scrl_dn_key = curs_keys.word(15);
inline constexpr VarWord scrl_lt_key = curs_keys.word(16);
inline constexpr VarWord scrl_rt_key = curs_keys.word(17);
// Words 18 to 22 have no names here. Word 24, end_pan_key, is the last that fits in the layout's
// 50 bytes.
inline constexpr VarWord home_pan_key = curs_keys.word(23);
inline constexpr VarWord end_pan_key = curs_keys.word(24);

// Bit 0x01 of this byte has no flag here, so set and clear single flags instead of storing the
// whole byte.
inline constexpr Flag ignore_edits{misc_options, 0x02};
inline constexpr Flag no_current_colour{misc_options, 0x04};
// This flag and the next belong to misc_options in spite of their prefix; the other text flags are
// in text_options. Each Flag carries its own byte, which keeps callers from pairing a mask with
// the wrong one.
inline constexpr Flag text_ignore_cell_size{misc_options, 0x08};
inline constexpr Flag text_no_top_border{misc_options, 0x10};
inline constexpr Flag system_colour_for_customs{misc_options, 0x20};
inline constexpr Flag double_click_not_enter{misc_options, 0x40};
inline constexpr Flag overlaid_icons{misc_options, 0x80};

// Most bits here remove something, so a zero byte keeps borders, icons, title bar and system menu.
// Markers and autosizing work the other way and are off at zero.
inline constexpr Flag text_no_field_borders{text_options, 0x01};
inline constexpr Flag text_no_button_borders{text_options, 0x02};
inline constexpr Flag text_field_markers{text_options, 0x04};
inline constexpr Flag text_no_icons{text_options, 0x08};
inline constexpr Flag text_autosize{text_options, 0x10};
inline constexpr Flag text_no_window_border{text_options, 0x20};
inline constexpr Flag text_no_title_bar{text_options, 0x40};
inline constexpr Flag text_no_system_menu{text_options, 0x80};

inline constexpr Flag use_3d_effects{more_options, 0x01};
inline constexpr Flag size_in_hundredths{more_options, 0x02};
inline constexpr Flag size_children_to_fit{more_options, 0x04};
inline constexpr Flag v2_scrolling_panel{more_options, 0x08};
inline constexpr Flag v2_window_title{more_options, 0x10};
inline constexpr Flag v2_check_hidden_field{more_options, 0x20};
inline constexpr Flag v2_mnemonics{more_options, 0x40};
inline constexpr Flag always_pass_data{more_options, 0x80};

inline constexpr Flag minimum_window_size{options_3, 0x01};
inline constexpr Flag no_display{options_3, 0x02};
inline constexpr Flag message_in_status_bar{options_3, 0x04};
inline constexpr Flag popup_menu{options_3, 0x08};
inline constexpr Flag window_help{options_3, 0x10};
inline constexpr Flag clip_children{options_3, 0x20};
inline constexpr Flag toolbar_sunken_border{options_3, 0x40};
// The one v2 flag outside more_options; code that handles the v2 flags together has to touch both
// bytes.
inline constexpr Flag v2_copy_program_data{options_3, 0x80};

inline constexpr Flag force_control_field{options_4, 0x01};
// Shares its bit with has_snapshots, so setting either sets both. Know whether the record is a
// form before giving the bit a meaning.
inline constexpr Flag position_in_pixels{options_4, 0x02};
inline constexpr Flag has_snapshots{options_4, 0x02}; // in a form: hosted controls have become pictures
inline constexpr Flag static_text_mnemonics{options_4, 0x04};
inline constexpr Flag anchor_fields{options_4, 0x08};
inline constexpr Flag popup_html{options_4, 0x10};
inline constexpr Flag panel_icon{options_4, 0x20};
inline constexpr Flag anchor_existing_window{options_4, 0x40};
inline constexpr Flag container{options_4, 0x80};

// The four window events have separate bits and can be combined: 0x09 asks for a return on open
// and on close.
inline constexpr Flag return_on_window_open{options_5, 0x01};
inline constexpr Flag return_on_window_entry{options_5, 0x02};
inline constexpr Flag return_on_window_exit{options_5, 0x04};
inline constexpr Flag return_on_window_close{options_5, 0x08};
inline constexpr Flag vertical_scroll_repeat{options_5, 0x10};
inline constexpr Flag program_info_in_field_data{options_5, 0x20};
inline constexpr Flag hide{options_5, 0x40};
inline constexpr Flag grid{options_5, 0x80};

inline constexpr Flag tabs_take_focus{tab_options, 0x01};
inline constexpr Flag tabs_multi_line{tab_options, 0x02};
inline constexpr Flag tabs_vertical{tab_options, 0x04};
inline constexpr Flag tabs_bottom_right{tab_options, 0x08};
inline constexpr Flag tabs_old_style{tab_options, 0x10};
inline constexpr Flag tabs_manual{tab_options, 0x20};

inline constexpr Flag entry_field_margins{options_6, 0x01};
inline constexpr Flag enhanced_display{options_6, 0x02};
inline constexpr Flag same_offset_for_duplicates{options_6, 0x04};
inline constexpr Flag same_number_for_duplicates{options_6, 0x08};
inline constexpr Flag all_keys_control_keys{options_6, 0x10};
inline constexpr Flag accelerator_overrides_key{options_6, 0x20};

inline constexpr Flag no_visibility_adjustment{options_7, 0x01};

} // namespace panel_def

} // namespace wyn
