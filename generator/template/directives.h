// The directives of a template (docs/templates.md), and how they are recognised: a "$" and three digits or a keyword.
#pragma once

#include "generator/template/cursor.h"

#include <optional>

namespace wyn::generator {

// The user variables have three ranges of their own: see variable_slot.
enum class Code {
    none = -1,
    new_file = 0,
    panel_name = 1,
    program_length = 2,
    program_count = 3,
    fields_by_offset = 7,
    end_perform = 8,
    field_name = 9,
    field_picture = 10,
    if_repeat = 11,
    else_repeat = 12,
    repeat_occurrences = 13,
    repeat_fields = 14,
    end_repeat_fields = 15,
    end_if_repeat = 16,
    field_id = 17,
    fields_by_number = 18,
    base_fields = 19,
    line_count = 20,
    on_first = 21,
    file_name = 22,
    if_gap = 23,
    gap = 24,
    end_if_gap = 25,
    field_item = 26,
    condition = 27,
    end_if = 28,
    new_file_ask = 29,
    group_item = 30,
    otherwise = 31,
    panel_item = 32,
    statics = 33,
    static_item = 34,
    as_cells = 35,
    dollar = 36,
    plus_one = 37,
    width_in_pixels = 38,
    height_in_pixels = 39,
    set = 50,
    until_exit = 51,
    exit_perform = 52,
    end_loop = 53,
    menu_item = 54,
    with_ampersands = 55,
    fields_by_tab = 56,
    groups = 57,
    foreground_name = 58,
    background_name = 59,
    toolbar = 60,
    end_toolbar = 61,
    colour_code = 80,
    foreground_code = 81,
    background_code = 82,
    logical_row = 83,
    logical_column = 84,
    logical_width = 85,
    logical_height = 86,
    decimal_point = 87,
    logical_columns = 88,
    logical_rows = 89,
    initial_value = 90,
    fields_and_statics = 91,
    column_width = 92,
    row_height = 93,
    column_span = 94,
    row_span = 95,
    leading_columns = 96,
    without_tildes = 97,
    group_name = 98,
    empty_columns = 99,
    no_sp_lv = 100,
    font_item = 101,
    right_parenthesis = 102,
    no_hyphen = 103,
    no_line_end = 104,
    url_encoded = 105,
    repeats = 106,
    repeat_item = 107,
    foreground_rgb = 108,
    background_rgb = 109,
    protection = 110,
    panel_and_subpanels = 111,
    colours_item = 112,
    alternative = 113,
    subpanel_of_key = 114,
    subpanel_type = 115,
    window_item = 116,
    all_fields = 117,
    converse_item = 118,
    configuration = 119,
    trace = 140,
    parent_panel = 141,
    languages = 142,
    quote = 143,
    inspect = 144,
    fields_by_tab_with_subpanels = 145,
    subpanel_field_name = 146,
};

struct Directive {
    Code code = Code::none;
    std::string_view token; // as it stands in the line, with its "$"
    bool named = false;     // by a keyword: what follows it is in the named form too
};

// Of the text that begins with the "$". Any other text gives Code::none.
Directive parse_directive_code(std::string_view text);
Directive take_directive(Cursor& cursor);

inline constexpr size_t variable_count = 40;
std::optional<size_t> variable_slot(Code code);
// Whether it may stand for a number in an item form, and behind a format.
bool is_value_directive(Code code);
bool opens_loop(Code code);

} // namespace wyn::generator
