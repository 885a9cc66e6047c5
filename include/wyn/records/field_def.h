// KX4-FIELD-DEF, which is also the layout of a stored field. Several of its letters mean different things
// for different kinds of control; each meaning has a name of its own.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

// CTRL-TYPE
enum class ControlKind : char {
    custom = 0, // drawn and edited by the library itself
    entry = 'e',
    push_button = 'p',
    radio_button = 'r',
    check_box = 'c',
    list_box = 'l',
    combo_box = 'o',
    vertical_scroll_bar = 'v',
    horizontal_scroll_bar = 'h',
    subpanel = 'w',
    image = 'i', // also picture buttons, hosted controls, splitters and media
};

// TYPE
enum class FieldType : char {
    // Custom and entry fields.
    any = 0,
    numeric = 'n',
    date = 'd',

    // Push buttons.
    regular_button = 0,
    default_button = 1,

    // Combo boxes.
    drop_down = 0,
    drop_down_no_entry = 1,
    drop_down_fixed = 2,

    // Image fields.
    bitmap = 0,
    bitmap_exact = 1,
    bitmap_push_button = 2,
    bitmap_radio_button = 3,
    bitmap_check_box = 4,
    hosted_control = 5,
    splitter = 6,
    audio_play = 'a',
    audio_hold = 'b',
    video_play = 'v',
    video_hold = 'w',
    video_repeat = 'y',
};

// OUTPUT, and the bytes of a program's type area.
enum class Protection : char {
    none = 0,
    protect = 'p',
    display_only = 'y',
    greyed = 'g',
    secure = 's',
    hidden = 'h',
    redraw = 'r',     // DISPLAY-FIELD: read the image again, redraw the control
    no_type_area = 1, // DISPLAY-FIELD: the record says nothing about protection

    // Type area only.
    area_display_only = 'o',
    area_input_d = 'd',
    area_input_i = 'i',
    area_input_n = 'n',
    area_z = 'z',
};

// CURS-SKIP
enum class Usage : char {
    standard = 0,

    // Custom and entry fields.
    skip = 'y',
    no_skip = 'n',
    multi_line = 'm',
    multi_scroll = 's',
    horizontal_scroll = 'h',
    spin_button = 'b',

    // Push buttons.
    immediate_return = 'i',

    // Hosted controls.
    gets_tab_and_enter = 't',
    gets_enter = 'e',
    gets_all_keys = 'a',

    // Other image fields.
    windowed = 'w',

    // List boxes; the standard one is sorted.
    list_unsorted = 'o',
    list_multi_sorted = 'm',
    list_multi_unsorted = 'n',

    // Combo boxes; the standard one is not sorted.
    combo_sorted = 'o',

    // Subpanel fields; the standard one is a child window.
    subpanel_popup = 'p',
    subpanel_on_top = 't',
    subpanel_on_demand = 'n', // has no window of its own
};

// PROG-CTRL: when the field hands control to the program.
enum class ProgramControl : char {
    none = 0,
    on_exit = 'a',
    if_modified = 'm',
    if_selected = 's',
    on_exit_or_select = 'o',
};

// SPEC-FMT
enum class SpecialFormat : char {
    none = 0,

    // Custom and entry fields.
    special = 'y',
    mark_line_ends = 'e',

    // Images and video.
    size_field_to_image = 'i',
    size_image_to_field = 'f',
    keep_aspect = 'a',
    clip_image = 'z',

    // Picture buttons.
    button_text = 't',
    button_text_with_image = 'w',

    // List boxes.
    tab_stops = 't',
    horizontal_scrolling = 'h',
    horizontal_no_tabs = 'n',
};

enum class LetterCase : char { unset = 0, upper = 'u', lower = 'l', first_upper = 'f', none = 'n' };

namespace field_def {

inline constexpr Layout layout{{30, 52, 74, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 44}, 9};
// A stored occurrence has only these; the rest is its base field's.
inline constexpr int occurrence_len_len = 4;
inline constexpr int occurrence_num_len = 20;

inline constexpr Word lenl_len{Part::lens, 26};
inline constexpr Word numl_len{Part::lens, 28};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word gui_id{Part::numeric, 2};
inline constexpr Word gui_id_2{Part::numeric, 4};
inline constexpr Word occurrence{Part::numeric, 6};
inline constexpr Word base_id{Part::numeric, 8};
inline constexpr Word row{Part::numeric, 10};
inline constexpr Word col{Part::numeric, 12};
inline constexpr Word prog_off{Part::numeric, 14};
inline constexpr Word fld_num{Part::numeric, 16};
inline constexpr Word tab_num{Part::numeric, 18};
inline constexpr Word prog_num{Part::numeric, 20};
inline constexpr Word width{Part::numeric, 22};
inline constexpr Word height{Part::numeric, 24};
inline constexpr Word max_len{Part::numeric, 26};
inline constexpr Word prog_len{Part::numeric, 28};
inline constexpr Word item_len{Part::numeric, 30};
inline constexpr Word help_key{Part::numeric, 34};
inline constexpr Word group_id{Part::numeric, 38};
inline constexpr Word repeat_id{Part::numeric, 40};
inline constexpr Word font_id{Part::numeric, 42};
inline constexpr Long prog_off_l{Part::numeric, 44};
inline constexpr Long prog_num_l{Part::numeric, 48};

inline constexpr Text name{Part::character, 0, 30};
inline constexpr Byte type_byte{Part::character, 30};
inline constexpr MarkedLetter<FieldType> type{type_byte};
// Set while the field's control is kept off the screen.
inline constexpr Flag off_screen = type.mark();
inline constexpr Letter<Protection> output{Part::character, 31};
inline constexpr Byte prog_dec{Part::character, 32};
// The high half lies in the filler behind PROG-DEC.
inline constexpr SplitHandle handle{{Part::numeric, gui_id.offset}, {Part::character, 33}};
inline constexpr Letter<YesNo> init_nums{Part::character, 37};
inline constexpr Byte misc_options{Part::character, 38};
inline constexpr Byte hosted_library{Part::character, 39}; // slot + 1; a filler in the copy file
inline constexpr NameItem help{Part::character, 40};
inline constexpr Byte more_options{Part::character, 48};
inline constexpr Byte bor_colr{Part::character, 49};
inline constexpr Byte anchor{Part::character, 50}; // anchor_bit
inline constexpr Byte options_3{Part::character, 51};
inline constexpr Byte options_4{Part::character, 52};
inline constexpr Byte options_5{Part::character, 53};
inline constexpr Letter<YesNo> required{Part::character, 56};
inline constexpr Letter<ProgramControl> prog_ctrl{Part::character, 57};
inline constexpr Letter<Justify> justify{Part::character, 58};
inline constexpr Letter<> fill{Part::character, 59};
inline constexpr Letter<YesNo> assume_dec{Part::character, 60};
inline constexpr Letter<SpecialFormat> spec_fmt{Part::character, 61};
inline constexpr Letter<LetterCase> letter_case{Part::character, 62}; // CASE
inline constexpr Letter<YesNo> imbed_blanks{Part::character, 63};
inline constexpr Byte cur_colr{Part::character, 64};
inline constexpr Letter<Usage> curs_skip{Part::character, 65};
inline constexpr Letter<CursorShow> curs_show{Part::character, 66};
inline constexpr Letter<YesNo> blank_first{Part::character, 67};
inline constexpr Letter<YesNo> blank_zero{Part::character, 68};
inline constexpr Letter<ControlKind> ctrl_type{Part::character, 69};
inline constexpr Byte colr{Part::character, 70};
inline constexpr Letter<> mnemonic{Part::character, 71};
inline constexpr Letter<Border> bor_type{Part::character, 72};
inline constexpr Byte prog_spec{Part::character, 73};

inline constexpr VarItem fmt{0};
inline constexpr VarItem caption{1};
inline constexpr VarItem initial_val{2};
inline constexpr VarItem class_name{3}; // CLASS
inline constexpr VarItem range_vals{4};
inline constexpr VarItem disc_vals{5};
inline constexpr VarItem msg_text{6};
inline constexpr VarItem user_data{7};
inline constexpr VarItem help_keyword{8};

inline constexpr Flag v2_auto_input{misc_options, 0x01};
inline constexpr Flag help_offers_values{misc_options, 0x01};
inline constexpr Flag v2_disabled_in_group{misc_options, 0x02};
inline constexpr Flag paints_into_context{misc_options, 0x02}; // a hosted control that waits for its first paint
inline constexpr Flag no_delete_on_resize{misc_options, 0x04};
inline constexpr Flag no_bring_to_top{misc_options, 0x08};
inline constexpr Flag dynamic_html_values{misc_options, 0x10};
inline constexpr Flag multiple_image_button{misc_options, 0x20};
inline constexpr Flag escape_sequence{misc_options, 0x40};
inline constexpr Flag dynamic_icon_mods{misc_options, 0x80};

inline constexpr Flag exact_list_height{more_options, 0x01};
inline constexpr Flag return_right_click{more_options, 0x02};
inline constexpr Flag item_under_mouse{more_options, 0x02}; // in a GET-FIELD-DATA request
inline constexpr Flag allow_colour_change{more_options, 0x04};
inline constexpr Flag return_on_drop_down{more_options, 0x08};
inline constexpr Flag hold_scroll_offset{more_options, 0x10};
inline constexpr Flag drop_down_on_focus{more_options, 0x20};
inline constexpr Flag program_control_in_html{more_options, 0x40};
inline constexpr Flag refresh_only_on_change{more_options, 0x80};

inline constexpr Flag no_icon_bottom_border{options_3, 0x01};
inline constexpr Flag delayed_combo_select{options_3, 0x02};
inline constexpr Flag no_tab_stop{options_3, 0x04};
inline constexpr Flag message_as_hint{options_3, 0x08};
inline constexpr Flag multi_line_button{options_3, 0x10};
inline constexpr Flag no_return_in_multi_line{options_3, 0x20};
inline constexpr Flag print_on_top{options_3, 0x40};
inline constexpr Flag special_text{options_3, 0x80};

inline constexpr Flag default_if_blank{options_4, 0x01};
inline constexpr Flag return_on_entry{options_4, 0x02};
inline constexpr Flag help_as_link{options_4, 0x04};
inline constexpr Flag windowed_static{options_4, 0x08};
inline constexpr Flag no_icon_background_clear{options_4, 0x10};
inline constexpr Flag caption_from_program{options_4, 0x20};
inline constexpr Flag hosted_protection{options_4, 0x40};
inline constexpr Flag hosted_program_value{options_4, 0x80};

inline constexpr Flag return_on_change{options_5, 0x01};
inline constexpr Flag suppress_return_on_exit{options_5, 0x02};
inline constexpr Flag default_button{options_5, 0x04};
inline constexpr Flag secure{options_5, 0x08};
inline constexpr Flag items_appended{options_5,
                                     0x10}; // SET-PROPERTY has added to the list: only the new items need filling in

// Which of the program-data items the designer has fixed.
inline constexpr Flag own_prog_off{prog_spec, 0x01};
inline constexpr Flag own_prog_len{prog_spec, 0x02};
inline constexpr Flag own_prog_num{prog_spec, 0x04};
inline constexpr Flag own_prog_dec{prog_spec, 0x08};
inline constexpr Flag v2_group_scroll_bar{prog_spec, 0x10};
// In requests only.
inline constexpr Flag value_from_record{prog_spec, 0x20};    // DISPLAY-FIELD
inline constexpr Flag items_from_prog_num{prog_spec, 0x20};  // GET-FIELD-DATA
inline constexpr Flag select_item_prog_off{prog_spec, 0x40}; // DISPLAY-FIELD

} // namespace field_def

} // namespace wyn
