// A field's discrete values and range, shown and typed in the field's own format.
#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/properties/property_list.h"
#include "editor/session/editor_state.h"
#include "editor/value_editors/row_window.h"
#include "editor/value_editors/value_editors.h"
#include "editor/value_editors/value_panels.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"
#include "fields/records/field_selection.h"

namespace wyn::editor {
namespace {

// Lengths, stored values and conversions all use this one form; mixing forms would break the
// division of the property into values.
constexpr ValueForm stored_form = ValueForm::work;
// The most rows that are shown. Values stored beyond them are kept but cannot be edited here.
constexpr int discrete_value_rows = 100;

// A field that has no length yet is given one, since its values could not be told apart otherwise.
FormatRules rules_of_edited_field() {
    const CurrentWindowScope in_edit_window{session.edit_window_name};
    const RecordBuffer& field = session.field;
    // `field_data_length` and `field_format_rules` are not told which field is meant, so it must
    // be selected first, in the edit window.
    select_field(field[field_def::id]);
    const bool lacks_data = field_data_length(stored_form) <= 0;
    if (lacks_data || field[field_def::max_len] == 0) {
        if (lacks_data) field.set(field_def::prog_len, 1);
        if (field[field_def::max_len] == 0) field.set(field_def::max_len, 1);
        // The lengths must reach the library before the rules are read, or the rules would still
        // be those of a field without data.
        call_api_function(Function::set_field_def, field);
    }
    return field_format_rules();
}

// The values of one variable item of the edited field.
class FieldValues {
public:
    // The members are initialised in the order of their declaration, and `length_` needs `rules_`.
    // It is at least 1 because `count` divides by it. `stored_` is a copy of the property.
    explicit FieldValues(int property_row)
        : rules_{rules_of_edited_field()}, length_{as_size(std::max(data_length(stored_form, rules_), 1))},
          stored_{locate_property_item(property_row)} {}

    // An incomplete value at the end is not counted: 10 bytes at a length of 4 make 2 values.
    int count() const { return static_cast<int>(stored_.size() / length_); }
    // Everything from that value to the end, not the one value. At a length of 4, index 100 begins
    // at byte 400.
    std::string_view from(int index) const { return slice(stored_, as_size(index) * length_); }

    // As much as a cell holds.
    std::string shown(int index) const {
        // The list asks for one row more than there are values, and a range may have none stored
        // yet.
        if (index >= count()) return {};
        std::string value{at(index)};
        const std::string text = format_for_display(value, stored_form, rules_);
        return std::string{trimmed(slice(text, 0, value_panel::cell_length))};
    }

    // A value whose text is untouched stays as it is: the cell may not have held all of it.
    std::string value_for(int index, std::string_view text) const {
        if (index < count() && text == shown(index)) return std::string{at(index)};
        // Padding gives new values the common length, without which all values behind them would
        // be read from the wrong place.
        return padded(deedit(text, stored_form, rules_).value, length_);
    }

private:
    std::string_view at(int index) const { return slice(from(index), 0, length_); }

    FormatRules rules_;
    size_t length_;
    std::string stored_;
};

} // namespace

void edit_discrete_values(const EditedRow& edited) {
    const FieldValues values{edited.row};
    RowWindow list{edited, value_panel::plain_list, value_panel::plain_rows, value_panel::cell_length};
    // One empty row follows the values to take a new one: 3 values give 4 rows, 100 or more give
    // 100.
    int rows = std::min(values.count() + 1, discrete_value_rows);
    for (int row = 0; row < rows; ++row) list.set_cell(row, values.shown(row));
    layout_property_subpanel(list.size());
    set_dialog_repeat_rows(rows);
    list.show(1);
    // Control returns after every key, so the list can grow while the user types.
    while (!ends_row_window(list.input(WaitMode::every_key))) {
        if (rows == discrete_value_rows || list.cell(rows - 1).empty()) continue;
        const KeyCode pressed = session.converse[converse_data::key];
        // Compared before `rows` grows. With 4 rows, Down or Tab in row 3 had nowhere to go, so
        // the window is shown again with the input in the new row 4.
        const bool moves_on = list.last_row() == rows - 1 && (pressed == key::down || pressed == key::tab);
        set_dialog_repeat_rows(++rows);
        if (moves_on) list.show(1, rows - 1);
        else display_editor_window();
    }

    report_property_changed(list.changed());
    if (!list.changed()) return;
    std::string stored;
    // Cleared rows are left out and later values close up: with the middle one of three cleared,
    // the first and third remain. Rows do not move during the input, so a row's number is still
    // the index of its old value.
    for (int row = 0; row < rows; ++row)
        if (!list.cell(row).empty()) stored += values.value_for(row, list.cell(row));
    // Values behind the last possible row are appended as they were; of 120 the last 20 pass
    // through unseen.
    store_property_item(edited.row, stored.append(values.from(discrete_value_rows)));
}

void edit_value_range(const EditedRow& edited) {
    const FieldValues values{edited.row};
    RowWindow range{edited, value_panel::range, 2, value_panel::cell_length};
    for (const int end : {0, 1}) {
        range.set_cell(end, values.shown(end));
        // The two ends are the fields 1 and 2 of the panel.
        range.stretch_field(end + 1, value_panel::range_label_width);
    }
    range.show(1);
    range.input();

    report_property_changed(range.changed());
    if (!range.changed()) return;
    // The property is removed if both ends are empty. With one end filled both are stored, since a
    // range is read back as two values of equal length.
    const bool is_removed = range.cell(0).empty() && range.cell(1).empty();
    store_property_item(edited.row,
                        is_removed ? "" : values.value_for(0, range.cell(0)) + values.value_for(1, range.cell(1)));
}

} // namespace wyn::editor
