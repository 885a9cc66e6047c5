// KX4-CONVERSE-DATA. It has input and output parts in place of a variable part, and the program's data
// areas follow it; always view it through converse_data::view.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

// SWITCH-SW: any letter reports window switches to the program.
enum class SwitchMode : char { keep_inside = 0, report = 'y', report_denied = 'x' };

// MOUSE-SW
enum class MouseMode : char { none = 0, clicks = 'y', right_clicks = 'r', all_clicks = 'o' };

// CAPTURE-SW
enum class CaptureMode : char {
    unchanged = 0,
    release = 'n',
    drag = 'y',
    drag_d = 'd',
    fixed = 'x',
    drag_two_windows = 'w', // the second window's id is in MENU-ID
    fixed_two_windows = 'v',
    display_only = 'o', // no field takes input, and the window keeps its scroll position
};

// WAIT-SW. A "keep focus" letter is rewritten to its lasting form by the wait that finds it.
enum class WaitMode : char {
    standard = 0,
    no_input = 'n',
    every_key = '1',
    every_character = '2',
    poll = 'k',
    seconds = 't',
    seconds_afresh = 'a', // each wait starts a new period
    hundredths = 'h',
    standard_keep_focus = 's',
    poll_keep_focus = 'c',
    seconds_keep_focus = 'u',
    seconds_afresh_keep_focus = 'b',
};

// DISPLAY-SW
enum class DisplayMode : char {
    standard = 0,
    open_only = 'o',
    no_display = 'n',
    at_origin = 'x', // and the panel's title becomes the window's
    toolbar_first = 't',
};

// DISP-SW: what NEXT-VERT and NEXT-HOR mean.
enum class DisplacementUse : int16_t { none = 0, repeat_position = 1, text_selection = 2 };

// PAN-POS-SW: what PAN-ROW and PAN-COL do to a newly loaded panel.
enum class PanelPosition : int16_t { unchanged = 0, place = 1, move = 2 };

// ROW-COL-SW
namespace row_col {
inline constexpr int16_t start_at_cursor = 0x01;
inline constexpr int16_t column_in_field = 0x02; // compared with the whole word
inline constexpr int16_t no_field = 0x04;
inline constexpr int16_t report_mouse_cell = 0x08;
} // namespace row_col

namespace converse_data {

inline constexpr Word ip_num_len{Part::lens, 2};
inline constexpr Word ip_char_len{Part::lens, 4};
inline constexpr Word op_num_len{Part::lens, 6};
inline constexpr Word op_char_len{Part::lens, 8};
inline constexpr Word field_len{Part::lens, 10};
inline constexpr Word colr_len{Part::lens, 12};
inline constexpr Word type_len{Part::lens, 14};
inline constexpr Word skipped_len{Part::lens, 16};
inline constexpr Word state_len{Part::lens, 18}; // only tested for 0
inline constexpr Word lenl_len{Part::lens, 22};
inline constexpr Word numl_len{Part::lens, 24};
inline constexpr Long field_len_l{Part::lens, 26};
inline constexpr Long colr_len_l{Part::lens, 30};
inline constexpr Long type_len_l{Part::lens, 34};
inline constexpr LongLength field_area_len{field_len, field_len_l};
inline constexpr LongLength colr_area_len{colr_len, colr_len_l};
inline constexpr LongLength type_area_len{type_len, type_len_l};

inline constexpr Word key{Part::numeric, 0};
inline constexpr Word next_fld_id{Part::numeric, 2};
inline constexpr Word next_fld_num{Part::numeric, 4};
inline constexpr Word next_tab_num{Part::numeric, 6};
inline constexpr Word next_occurs{Part::numeric, 8};
inline constexpr Word last_fld_id{Part::numeric, 10};
inline constexpr Word last_fld_num{Part::numeric, 12};
inline constexpr Word last_tab_num{Part::numeric, 14};
inline constexpr Word last_occurs{Part::numeric, 16};
inline constexpr Word menu_id{Part::numeric, 18};
inline constexpr Word row_col_sw{Part::numeric, 20};
inline constexpr Word cursor_row{Part::numeric, 22};
inline constexpr Word cursor_col{Part::numeric, 24};
inline constexpr Word last_row{Part::numeric, 26};
inline constexpr Word last_col{Part::numeric, 28};
inline constexpr Value<DisplacementUse> disp_sw{Part::numeric, 30};
inline constexpr Word next_vert{Part::numeric, 32};
inline constexpr Word last_vert{Part::numeric, 34};
inline constexpr Word next_hor{Part::numeric, 36};
inline constexpr Word last_hor{Part::numeric, 38};
inline constexpr Word ctrl_field_key = menu_id;
inline constexpr Word button_id = menu_id;
inline constexpr int16_t help_menu_id = 998;
inline constexpr int16_t help_contents_menu_id = 999;

inline constexpr NameItem next_panel{Part::character, 0};
inline constexpr Text next_field{Part::character, 8, 30};
inline constexpr Text last_field{Part::character, 38, 30};
inline constexpr Text menu_option{Part::character, 68, 30};
inline constexpr Letter<SwitchMode> switch_sw{Part::character, 98};
inline constexpr Letter<YesNo> size_sw{Part::character, 99}; // any letter, even "n", reports size changes
inline constexpr Letter<MouseMode> mouse_sw{Part::character, 100};
inline constexpr Letter<CaptureMode> capture_sw{Part::character, 101};
inline constexpr Letter<WaitMode> wait_sw{Part::character, 102};
inline constexpr Letter<CursorShow> curs_sw{Part::character, 103};
inline constexpr Letter<YesNo> chg_sw{Part::character, 104};
inline constexpr Byte timeout{Part::character, 105};
inline constexpr NameItem next_subpanel{Part::character, 106};
inline constexpr NameItem last_subpanel{Part::character, 114};

inline constexpr Value<PanelPosition> pan_pos_sw{Part::output_numeric, 0};
inline constexpr Word pan_row{Part::output_numeric, 2};
inline constexpr Word pan_col{Part::output_numeric, 4};

inline constexpr Letter<YesNo> new_window{Part::output_character, 0};
inline constexpr Letter<DisplayMode> display_sw{Part::output_character, 1};

// Every converse record has this much of its input parts, whatever its lens words say.
inline constexpr size_t least_ip_num_len = 40;
inline constexpr size_t least_ip_char_len = 104;

inline RecordView view(void* record) {
    if (record == nullptr) return {};
    RecordView parts = RecordView::of(record);
    const Bytes output_numbers = parts.part(Part::variable);
    parts.set_part(Part::variable, {});
    parts.set_part(Part::output_numeric, output_numbers);
    parts.set_part(Part::output_character,
                   {output_numbers.data() + output_numbers.size(), as_size(parts[op_char_len])});
    return parts.with_length(Part::numeric, std::max(as_size(parts[ip_num_len]), least_ip_num_len))
        .with_length(Part::character, std::max(as_size(parts[ip_char_len]), least_ip_char_len));
}

// The program's areas that follow the record. One that is not there is empty.
struct Areas {
    Bytes field;
    Bytes colr;
    Bytes type;
    uint8_t* state = nullptr;
};

inline Areas areas(const RecordView& record) {
    uint8_t* next = record.part(Part::output_character).data() + record.part(Part::output_character).size();
    const auto take = [&next](int32_t length) {
        const Bytes area = length > 0 ? Bytes{next, as_size(length)} : Bytes{};
        next += area.size();
        return area;
    };
    Areas found{take(record[field_area_len]), take(record[colr_area_len]), take(record[type_area_len])};
    take(record[skipped_len]);
    if (record[state_len] != 0) found.state = next;
    return found;
}

inline constexpr Layout layout{{38, 40, 122, 6, 2, 0, 0, 0, 0, 0, 0, -1}, 0, view};

} // namespace converse_data

} // namespace wyn
