// The dialogs for the options of a field, static, group or repeat group.
#pragma once

#include "editor/options/item_options.h"
#include "editor/options/option_row.h"
#include "editor/properties/option_lists.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor::layouts {

using namespace option_row;

// What a newly ticked font box stores. It has to differ from 0, which stands for no font of its
// own.
inline constexpr int first_font = -1;
// Plain integers, because a row compares and stores its value as a number.
inline constexpr int yes = static_cast<int>(YesNo::yes);
inline constexpr int no = static_cast<int>(YesNo::no);

// One panel serves fields and statics.
inline constexpr PropertyOption justifications[]{{"No", "none"},
                                                 {"l", "left"},
                                                 {"r", "right"},
                                                 {"c", "center"},
                                                 {"j", "left and right"},
                                                 {"s", "shift left for input"},
                                                 {"v", "center vertically"}};
// Named for `edit_static_display_options`, which has to fill this box itself: a static has no item
// behind it.
inline constexpr Text blank_zero_box = dialog_item(2, 1);

// Where a record keeps the options that fields and statics share. `blank_zero` is an
// `OptionTarget` and not a `Byte`, so that it can be left empty for a static.
struct DisplayItems {
    Byte colour;
    Word font;
    OptionTarget blank_zero;
    Letter<Justify> justify;
    Word width;
    Word height;
};

// The places must match the data of the panel: four single characters at 0 to 3, then five digits
// each for the width at 4 and the height at 9. F2 and F3 tick their boxes from wherever the cursor
// is, once the record holds a colour or a font.
constexpr std::array<OptionRow, 6> display_rows(const DisplayItems& items) {
    return {
        box("Own ~color", 0, items.colour, colr::window).on_key(key::f2, HookKey::anywhere_ticks),
        box("Own ~font", 1, items.font, first_font).on_key(key::f3, HookKey::anywhere_ticks),
        box("~Blank when zero", blank_zero_box.offset, items.blank_zero, yes, Conversion::ticked_if_equal),
        letter("Justify", 3, items.justify, justifications),
        number("~Width:", dialog_item(4, 5), items.width),
        number("~Height:", dialog_item(9, 5), items.height),
    };
}
inline constexpr auto field_display_rows =
    display_rows({field_def::colr, field_def::font_id, byte_of(field_def::blank_zero), field_def::justify,
                  field_def::width, field_def::height});
// The empty target makes the dialog neither show nor store the blank-when-zero box.
inline constexpr auto static_display_rows = display_rows(
    {static_def::colr, static_def::font_id, {}, static_def::justify, static_def::width, static_def::height});
inline constexpr OptionLayout field_display{"$flddisp", field_display_rows};
inline constexpr OptionLayout static_display{field_display.panel, static_display_rows};

// Its row has no target, because the character shown can differ from the one stored.
// `edit_field_input_options` moves it both ways.
inline constexpr Text fill_character_place = dialog_item(3, 1);
// The box for imbedded blanks is worded the other way round from its item: a tick stores `no`. The
// box for blanking out tests for `yes`, so an item holding `no` shows unticked, just as 0 does.
inline constexpr OptionRow field_input_rows[]{
    letter("Case", 0, field_def::letter_case, options_for(option_list::letter_case, ControlKind::custom)),
    letter("Cursor", 1, field_def::curs_show, options_for(option_list::field_cursor_show, ControlKind::custom)),
    letter("Usage", 2, field_def::curs_skip, options_for(option_list::usage, ControlKind::entry)),
    text("~Fill character:", fill_character_place),
    box("~Blank out on the first key", 4, byte_of(field_def::blank_first), yes, Conversion::ticked_if_equal),
    box("~Refuse imbedded blanks", 5, byte_of(field_def::imbed_blanks), no),
    box("~Color while current", 6, field_def::cur_colr, colr::highlight).on_key(key::f2, HookKey::anywhere_ticks),
    box("2.X ~auto-input", 7, field_def::v2_auto_input),
    letter("~Initialize if numeric", 8, field_def::init_nums, option_list::yes_by_default),
};
inline constexpr OptionLayout field_input{"$fldinpt", field_input_rows};

// Five digits without a target of their own. `edit_data_options` shows and stores the offset,
// which has two items in the record.
inline constexpr Text program_offset_place = dialog_item(1, 5);
// Each value follows the box that says whether the designer has fixed it.
inline constexpr OptionRow field_data_rows[]{
    // The order of the rows matters. `follow_program_data_boxes` takes row 2n for a box and row 2n
    // + 1 for its value, so pair 2 is rows 4 and 5, the number's box at 10 and its digits at 11.
    // Rows that are not such pairs belong behind them.
    box("~Offset", 0, field_def::own_prog_off),
    number("", program_offset_place, {}),
    box("~Length", 6, field_def::own_prog_len),
    number("", dialog_item(7, 3), field_def::prog_len),
    box("~Number", 10, field_def::own_prog_num),
    number("", dialog_item(11, 3), field_def::prog_num),
    box("~Decimals", 14, field_def::own_prog_dec),
    number("", dialog_item(15, 2), field_def::prog_dec),
    box("2.X ~group scrollbar", 17, field_def::v2_group_scroll_bar),
};
// The pairs at the head of `field_data_rows`. The scrollbar box, row 8, is not among them.
inline constexpr size_t fixed_value_count = 4;
inline constexpr OptionLayout field_data{"$flddata", field_data_rows};

// The places adjoin: the keyword starts at 11 and its 80 characters end where the message begins,
// at 91.
inline constexpr OptionRow field_support_rows[]{
    key_code("~Key:", 0, field_def::help_key),
    name("~Panel:", 3, field_def::help),
    text("Key~word:", dialog_item(11, 80), field_def::help_keyword),
    text("~Message:", dialog_item(91, 80), field_def::msg_text),
};
inline constexpr OptionLayout field_support{"$fldsupp", field_support_rows};

// Named, like the colour box, because `edit_group_options` asks after the dialog whether the user
// changed it.
inline constexpr Text group_name_place = dialog_item(0, 30);
inline constexpr Text group_colour_box = dialog_item(32, 1);
// The colour item is a parameter because the select type decides which of the two colours is in
// use. The tab box is inverted: a tick stores 0, and clearing it stores `no`.
constexpr std::array<OptionRow, 5> group_rows(Byte colour) {
    return {
        text("~Name:", group_name_place, group_def::name),
        letter("Selection", 30, group_def::select_type, option_list::select_type),
        // "B" is a border of its own here.
        letter("Border", 31, group_def::bor_type, option_list::group_border, '0'),
        box("Own ~color", group_colour_box.offset, colour, colr::highlight).on_key(key::f2, HookKey::anywhere_ticks),
        box("~Tab within the group", 33, byte_of(group_def::tab_within), no, Conversion::ticked_if_clear),
    };
}
// The rows are passed as a span, so the caller's array must outlive the dialog. F3 is the layout's
// storing key, and closes the dialog with the rows stored as Enter does.
constexpr OptionLayout group(std::span<const OptionRow> rows) { return {"$fldgrps", rows, place_group_key}; }

// Gaps can be negative and carry a trailing sign within their three places; the counts of rows and
// columns have none.
inline constexpr OptionRow repeat_rows[]{
    number("~Rows:", dialog_item(0, 3), repeat_def::vert_occ),
    signed_number("~Gap:", dialog_item(3, 3), repeat_def::vert_gap),
    number("~Columns:", dialog_item(6, 3), repeat_def::hor_occ),
    signed_number("G~ap:", dialog_item(9, 3), repeat_def::hor_gap),
    letter("Tabbing", 12, repeat_def::tab_sw, option_list::repeat_tabbing),
    letter("Border", 13, repeat_def::bor_type, option_list::repeat_border),
};
// F2 stores and closes here, so no row of this layout can use it as a hook.
inline constexpr OptionLayout repeat{"$repgrps", repeat_rows, place_repeat_key};

// A list, and so not made of rows.
namespace field_values {
inline constexpr Name panel{"$fldvals"};
inline constexpr int line_length = 80;
// The lines for discrete values. A longer list keeps the values that find no line.
inline constexpr int count = 100;
inline constexpr Text low = dialog_item(0, line_length);
inline constexpr Text high = dialog_item(line_length, line_length);
// Two lines, low and high, come first, so value 0 starts at 2 * 80 = 160.
constexpr Text value(int number) { return dialog_item((2 + number) * line_length, line_length); }
// The offset just behind the last value, (2 + 100) * 80 = 8160, is the length of the whole.
inline constexpr size_t data_length = value(count).offset;
} // namespace field_values

} // namespace wyn::editor::layouts
