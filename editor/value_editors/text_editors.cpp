// The properties that are edited as plain text.
#include "core/text/text.h"
#include "editor/properties/property_list.h"
#include "editor/session/editor_state.h"
#include "editor/value_editors/row_window.h"
#include "editor/value_editors/value_editors.h"
#include "editor/value_editors/value_panels.h"
#include "editor/value_editors/value_texts.h"

#include <optional>

namespace wyn::editor {
namespace {

// In the order of the list's parts: the label at an index belongs to the part at that index.
constexpr std::array<std::string_view, 11> user_data_labels{"Data",         "Protection", "Not used",   "Exception",
                                                            "Event",        "After",      "Before",     "Visibility",
                                                            "Data columns", "Popup menu", "Item to add"};

// Enter begins a new line, so the user leaves with Escape or a click elsewhere; either keeps what was typed.
// No text means that it is as it was.
std::optional<std::string> edit_lines(const EditedRow& edited, Name panel, int room, std::string_view text) {
    // The window has a single cell that takes the whole room.
    RowWindow window{edited, panel, 1, room};
    window.set_cell(0, text);
    window.stretch_field(1, 2);
    window.show(1);
    window.input();
    if (!window.changed()) return std::nullopt;
    // Copied, because the cell is a view into the window's data, which goes when the window
    // closes.
    return std::string{window.cell(0)};
}

} // namespace

void edit_list_items_text(const EditedRow& edited) {
    // At least 1, so that the text can be cut into entries even if the field has no item length.
    const size_t width = std::max(as_size(session.field[field_def::item_len]), size_t{1});
    // A copy, since its tail is still needed while the property is being replaced.
    const std::string items{locate_property_item(edited.row)};
    const ListItemsText shown = list_items_to_text(items, width, value_panel::list_items_length);
    const auto text = edit_lines(edited, value_panel::list_items, value_panel::list_items_length, shown.text);
    if (text) {
        // Entries that did not fit into the window follow unchanged: of 5000 bytes with 4000
        // shown, the last 1000 are appended to what was typed.
        store_property_item(edited.row, text_to_list_items(*text, width).append(slice(items, shown.shown_length)));
        // The library counts a list's entries by this.
        session.field.set(field_def::max_len, std::ssize(locate_property_item(edited.row)));
    }
    report_property_changed(text.has_value());
}

void edit_long_text_property(const EditedRow& edited) {
    const std::string present{locate_property_item(edited.row)};
    const auto text = edit_lines(edited, value_panel::long_text, value_panel::long_text_length, present);
    // The property text is set in either case, to the present value if nothing was typed; the
    // report alone tells the two apart.
    set_property_text(text.value_or(present));
    report_property_changed(text.has_value());
}

void edit_repeat_values(const EditedRow& edited) {
    // The ids are a run of two-byte numbers, so 6 bytes mean 3 fields. Without fields there are no
    // columns to lay the values out in, and no window opens.
    const size_t fields = session.repeat[repeat_def::base_ids].size() / sizeof(int16_t);
    if (fields == 0) return;
    const std::string shown = repeat_values_to_text(
        locate_property_item(edited.row), fields, session.repeat[repeat_def::vert_occ], value_panel::long_text_length);
    const auto text = edit_lines(edited, value_panel::long_text, value_panel::long_text_length, shown);
    // Unlike the long text, this is set only after a change, because the shown text is a
    // conversion of the stored values and limited in length.
    if (text) set_property_text(text_to_repeat_values(*text, fields, property_text_size));
    report_property_changed(text.has_value());
}

void edit_tilde_list(const EditedRow& edited) {
    constexpr int rows = user_data_labels.size();
    std::vector<std::string> values = split_tilde_list(locate_property_item(edited.row));
    // Short lists are filled up so that each label has a value. Longer ones keep their further
    // parts: of 13 the last two are not shown, but they are joined again below.
    values.resize(std::max(values.size(), user_data_labels.size()));

    RowWindow list{edited, value_panel::labelled_list, 2 * value_panel::labelled_rows, value_panel::cell_length};
    for (int row = 0; row < rows; ++row) {
        // A row takes two cells, the label and then the value: row 3 has cells 6 and 7.
        list.set_cell(2 * row, user_data_labels[row]);
        list.set_cell(2 * row + 1, values[row]);
    }
    fit_dialog_to_window(value_panel::labelled_list);
    set_dialog_repeat_rows(rows);
    // Field 2 is the column of values, so the input does not begin in a label.
    list.show(2);
    // Which key ended the loop is not looked at afterwards, so Escape keeps the changes just as
    // Enter does.
    while (!ends_row_window(list.input())) {
    }

    // A value that is longer than its cell stays whole unless it was changed.
    for (int row = 0; row < rows; ++row)
        if (list.cell(2 * row + 1) != trimmed(slice(values[row], 0, value_panel::cell_length)))
            values[row] = list.cell(2 * row + 1);
    set_property_text(join_tilde_list(values));
    report_property_changed(list.changed());
}

} // namespace wyn::editor
