// The rows of the property lists of statics, groups and repeat groups.
#include "editor/properties/option_lists.h"
#include "editor/properties/property_tables.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

namespace wyn::editor {
namespace {

// Taken when forms is false. A row ties a label to an item of static_def, and the calls chained to
// it change how it is edited: Text accepts free text and still offers the line characters, while
// Type is either x"00" or a letter and is chosen from static_type. Id is open to input here,
// unlike in the group and repeat tables, where it is read-only.
constexpr PropertyRow static_rows[]{
    heading_row("Static"),
    value_row("Text", static_def::text, PropertyForm::static_text).free_text().from(option_list::line_character),
    value_row("Type", static_def::type_byte, PropertyForm::char_or_hex).from(option_list::static_type),
    font_row("Font id", static_def::font_id),
    colour_row("Color", static_def::colr),
    separator_row,
    text_row("Justify", static_def::justify).from(option_list::static_justify),
    yes_no_row("3d line", static_def::line_3d),
    yes_no_row("Recalculate width", static_def::recalculate_width),
    separator_row,
    number_row("Row", static_def::row),
    number_row("Column", static_def::col),
    number_row("Width", static_def::width),
    number_row("Height", static_def::height),
    separator_row,
    number_row("Id", static_def::id),
};

// Differs from static_rows only in its yes/no rows: Recalculate width is absent, and Escape
// sequence, Print on top and Special text are added. The other rows are written out in both
// arrays, so a change meant for both kinds of panel has to be made twice.
constexpr PropertyRow forms_static_rows[]{
    heading_row("Static"),
    value_row("Text", static_def::text, PropertyForm::static_text).free_text().from(option_list::line_character),
    value_row("Type", static_def::type_byte, PropertyForm::char_or_hex).from(option_list::static_type),
    font_row("Font id", static_def::font_id),
    colour_row("Color", static_def::colr),
    separator_row,
    text_row("Justify", static_def::justify).from(option_list::static_justify),
    yes_no_row("3d line", static_def::line_3d),
    yes_no_row("Escape sequence", static_def::escape_sequence),
    yes_no_row("Print on top", static_def::print_on_top),
    yes_no_row("Special text", static_def::special_text),
    separator_row,
    number_row("Row", static_def::row),
    number_row("Column", static_def::col),
    number_row("Width", static_def::width),
    number_row("Height", static_def::height),
    separator_row,
    number_row("Id", static_def::id),
};

// The form of a row has to agree with its choice list. Tab within uses yes_text, and its list
// begins with the word Yes; Anchor uses bit_set, and its choices are weights to be added, so that
// 1 + 2 = 3 means right and bottom. Id, Field count and Field ids can be seen but not changed.
constexpr PropertyRow group_rows[]{
    heading_row("Group"),
    text_row("Name", group_def::name),
    text_row("Select type", group_def::select_type).from(option_list::select_type),
    text_row("Border type", group_def::bor_type).from(option_list::group_border),
    colour_row("Color", group_def::colr),
    colour_row("Current color", group_def::cur_colr),
    separator_row,
    text_row("Title", group_def::title).free_text(),
    yes_no_row("Shift title up", group_def::shift_title_up),
    yes_no_row("Title in border", group_def::title_in_border),
    colour_row("Title color", group_def::title_colr),
    font_row("Font id", group_def::font_id),
    separator_row,
    value_row("Tab within", group_def::tab_within, PropertyForm::yes_text).from(option_list::tab_within),
    separator_row,
    value_row("Anchor", group_def::anchor, PropertyForm::bit_set).from(option_list::anchor),
    separator_row,
    number_row("Row", group_def::row),
    number_row("Column", group_def::col),
    number_row("Width", group_def::width),
    number_row("Height", group_def::height),
    separator_row,
    number_row("Id", group_def::id).read_only(),
    number_row("Field count", group_def::fld_cnt).read_only(),
    value_row("Field ids", group_def::fld_ids, PropertyForm::number_list).read_only(),
};

// Leaves out the current color, the title with its settings and font, Tab within and Anchor.
// Select type draws on forms_select_type, which has four of the eight choices, so auto select, for
// one, is not offered. Border type still has the full group_border list.
constexpr PropertyRow forms_group_rows[]{
    heading_row("Group"),
    text_row("Name", group_def::name),
    text_row("Select type", group_def::select_type).from(option_list::forms_select_type),
    text_row("Border type", group_def::bor_type).from(option_list::group_border),
    colour_row("Color", group_def::colr),
    separator_row,
    number_row("Row", group_def::row),
    number_row("Column", group_def::col),
    number_row("Width", group_def::width),
    number_row("Height", group_def::height),
    separator_row,
    number_row("Id", group_def::id).read_only(),
    number_row("Field count", group_def::fld_cnt).read_only(),
    value_row("Field ids", group_def::fld_ids, PropertyForm::number_list).read_only(),
};

// Occurs and gaps can be changed, while the visible counts and the scroll bar ids are read-only.
// Cursor movement is a number with the choices 0, -1 and -2, whereas Tabbing type is a letter. The
// last two rows are bound to repeat_source, not to an item of repeat_def like the other value
// rows, and Values is the one row in these tables marked with_editor.
constexpr PropertyRow repeat_rows[]{
    heading_row("Repeat"),
    text_row("Name", repeat_def::name),
    text_row("Border type", repeat_def::bor_type).from(option_list::repeat_border),
    colour_row("Color", repeat_def::colr),
    separator_row,
    number_row("Vertical occurs", repeat_def::vert_occ),
    number_row("Vertical gap", repeat_def::vert_gap),
    number_row("Vertical visible", repeat_def::vert_vis).read_only(),
    number_row("Vertical scrollbar", repeat_def::vert_bar_id).read_only(),
    separator_row,
    number_row("Horizontal occurs", repeat_def::hor_occ),
    number_row("Horizontal gap", repeat_def::hor_gap),
    number_row("Horizontal visible", repeat_def::hor_vis).read_only(),
    number_row("Horizontal scrollbar", repeat_def::hor_bar_id).read_only(),
    separator_row,
    number_row("Cursor movement", repeat_def::hor_shift).from(option_list::repeat_movement),
    value_row("Tabbing type", repeat_def::tab_sw, PropertyForm::default_text).from(option_list::repeat_tabbing),
    yes_no_row("Vertical gap in cells", repeat_def::gap_in_cells),
    yes_no_row("Thread scrolling", repeat_def::thread_scrolling),
    yes_no_row("Click outside column", repeat_def::click_outside_column),
    yes_no_row("Disable repeat", repeat_def::disabled),
    yes_no_row("Use window scrollbar", repeat_def::use_window_scroll_bar),
    separator_row,
    value_row("Anchor", repeat_def::anchor, PropertyForm::bit_set).from(option_list::anchor),
    separator_row,
    number_row("Row", repeat_def::row),
    number_row("Column", repeat_def::col),
    number_row("Width", repeat_def::width),
    number_row("Height", repeat_def::height),
    separator_row,
    number_row("Id", repeat_def::id).read_only(),
    number_row("Program field length", repeat_def::prog_len).read_only(),
    number_row("Field count", repeat_def::fld_cnt).read_only(),
    value_row("Field ids", repeat_def::base_ids, PropertyForm::number_list).read_only(),
    value_row("File name", repeat_source, PropertyForm::file_name).free_text(),
    value_row("Values", repeat_source, PropertyForm::repeat_values).free_text().with_editor(),
};

// Has no rows for the name, color, visible counts, scroll bar ids, cursor movement, tabbing,
// anchor or repeat_source. Of the five yes/no rows in repeat_rows only Vertical gap in cells
// remains.
constexpr PropertyRow forms_repeat_rows[]{
    heading_row("Repeat"),
    text_row("Border type", repeat_def::bor_type).from(option_list::repeat_border),
    separator_row,
    number_row("Vertical occurs", repeat_def::vert_occ),
    number_row("Vertical gap", repeat_def::vert_gap),
    number_row("Horizontal occurs", repeat_def::hor_occ),
    number_row("Horizontal gap", repeat_def::hor_gap),
    separator_row,
    yes_no_row("Vertical gap in cells", repeat_def::gap_in_cells),
    separator_row,
    number_row("Row", repeat_def::row),
    number_row("Column", repeat_def::col),
    number_row("Width", repeat_def::width),
    number_row("Height", repeat_def::height),
    separator_row,
    number_row("Id", repeat_def::id).read_only(),
    number_row("Program field length", repeat_def::prog_len).read_only(),
    number_row("Field count", repeat_def::fld_cnt).read_only(),
    value_row("Field ids", repeat_def::base_ids, PropertyForm::number_list).read_only(),
};

} // namespace

// One branch has to be made a PropertyTable explicitly. The two arrays differ in length, so as
// bare operands both would decay to pointers and the number of rows would be lost. With one side a
// PropertyTable, the other is converted to it.
PropertyTable static_properties(bool forms) { return forms ? PropertyTable{forms_static_rows} : static_rows; }
// The arrays are constants at namespace scope and last for the whole run, so a table that refers
// to them stays valid after the return.
PropertyTable group_properties(bool forms) { return forms ? PropertyTable{forms_group_rows} : group_rows; }
PropertyTable repeat_properties(bool forms) { return forms ? PropertyTable{forms_repeat_rows} : repeat_rows; }

} // namespace wyn::editor
