#include "fields/editing/editing_modes.h"

#include "core/configuration/options.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "fields/editing/edit_state.h"
#include "fields/records/configured_defaults.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int block_for_bar = 0x02; // a bit of "?PFK"

bool is_date() { return current.field[field_def::type] == FieldType::date; }
bool is_special() { return current.field[field_def::spec_fmt] == SpecialFormat::special; }

std::string editing_picture() {
    return is_date() ? display_date_format(current.field) : std::string{current.field[field_def::fmt]};
}

CursorShow asked_caret_style() {
    const CursorShow of_converse = converse_record[converse_data::curs_sw];
    if (of_converse != CursorShow::unset && of_converse != CursorShow::keep_scroll) return of_converse;
    if (current.field[field_def::ctrl_type] == ControlKind::image) return CursorShow::none;
    const CursorShow of_field = current.field[field_def::curs_show];
    return of_field != CursorShow::unset ? of_field : current.panel[panel_def::curs_show];
}

// Such a field keeps its bar and types over, but for the digits that go in before its decimal point.
bool has_bar_in_right_entry() { return asked_caret_style() == CursorShow::vertical_bar && right_entry_mode(); }

} // namespace

bool is_picture_positioned() { return is_date() || is_special(); }

Literals field_literals() { return {editing_picture(), is_special(), is_date()}; }

bool right_entry_mode() {
    // The one bit of "?DEC" turns on both the beep and this.
    return has_decimal_option(decimal_option::numeric_error_beeps) &&
           current.field[field_def::justify] == Justify::right &&
           (current.field[field_def::type] == FieldType::numeric || is_picture_positioned()) &&
           !editing_picture().empty();
}

CursorShow edit_caret_style() {
    const CursorShow style = asked_caret_style();
    if (style == CursorShow::none || has_bar_in_right_entry()) return style;
    const bool bar = style == CursorShow::vertical_bar;
    if (bar && (get_pfk_option() & block_for_bar) != 0) return CursorShow::block;
    const TypingMode mode = edit_state.typing_mode;
    return mode.chosen && mode.insert != bar ? CursorShow::block : style;
}

bool types_in_insert_mode() { return edit_state.typing_mode.insert && !has_bar_in_right_entry(); }

bool skips_when_full() {
    const Usage usage = current.field[field_def::curs_skip];
    return usage != Usage::no_skip && (usage == Usage::skip || current.panel[panel_def::curs_skip] != YesNo::no);
}

bool in_no_field_mode() { return current.window[window_def::no_tabs_sw] != 0; }

} // namespace wyn
