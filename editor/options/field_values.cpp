/*
 * Edits the range and the discrete values of the field in `session.field`. Both are strings of
 * values laid end to end, each as wide as the field's data in work form, and the dialog gives one
 * line to a value. Lines are formatted for display on opening, and those the user touched are
 * converted back after Enter. Formatting depends on the runtime's current field, so the field is
 * selected before the dialog is built and again before its lines are read. `edit_field_values`
 * changes the buffer alone, while `edit_values_at_click` also stores the field.
 */
#include "editor/options/field_values.h"

#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/items/edit_cursor.h"
#include "editor/options/item_layouts.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"
#include "fields/records/field_selection.h"

namespace wyn::editor {
namespace {

// The runtime's current field must be the one in the buffer, except while the dialog runs. A line that the user
// has not touched keeps its value, which the line may not have been able to show.
class ValuesDialog {
public:
    // `value_length` must be above 0, since it is a divisor in `discrete_values`. The range holds
    // the low value first and the high value behind it.
    ValuesDialog(const RecordBuffer& field, size_t value_length)
        : range_{field[field_def::range_vals]}, discrete_{field[field_def::disc_vals]}, value_length_{value_length},
          max_length_{as_size(field[field_def::max_len])} {
        show(layouts::field_values::low, value_in(range_, 0));
        show(layouts::field_values::high, value_in(range_, 1));
        for (int number = 0; number < line_count; ++number)
            show(layouts::field_values::value(number), value_in(discrete_, number));
        // Taken after the lines are filled, so that showing a value does not count as touching its
        // line.
        opening_data_ = as_text(dialog_.data().part(Part::fixed));
    }

    KeyCode run() {
        const KeyCode ending = dialog_.converse();
        dialog_.close();
        return ending;
    }

    std::string range() const {
        using layouts::field_values::high, layouts::field_values::low;
        // Returned as it came, even if it is shorter than two values.
        if (!is_touched(low) && !is_touched(high)) return range_;
        std::string low_value = value_of(low, value_in(range_, 0));
        std::string high_value = value_of(high, value_in(range_, 1));
        if (is_absent(low_value) && is_absent(high_value)) return {};
        // With one end given the other must still take its place, as nulls: for values 3 long, a
        // low of "001" and no high give "001" and three nulls.
        low_value.resize(value_length_, '\0');
        high_value.resize(value_length_, '\0');
        return low_value + high_value;
    }

    // Puts the list together line by line. A blanked line adds nothing, so the values behind it
    // move up.
    std::string discrete_values() const {
        std::string values;
        for (int number = 0; number < line_count; ++number) {
            // An untouched last value may be shorter than the rest, and is filled up before
            // another follows. With values 4 long, "ABCDEF" shows as "ABCD" and "EF"; typing "GH"
            // on the third line first extends the 6 characters to 8 and gives "ABCDEF  GH  ".
            values.resize((values.size() + value_length_ - 1) / value_length_ * value_length_, ' ');
            values += value_of(layouts::field_values::value(number), value_in(discrete_, number));
        }
        // Values behind the last line of the dialog are kept as they were.
        return values.append(slice(discrete_, line_count * value_length_));
    }

private:
    static constexpr int line_count = layouts::field_values::count;

    // Nulls mean that there is no value. Blanks are a value like others.
    static bool is_absent(std::string_view value) { return all_same_char(value, '\0'); }

    // `number` counts from 0 and may lie behind the end of `values`, since the callers ask for one
    // value per line however short the list is.
    std::string_view value_in(std::string_view values, int number) const {
        return slice(values, number * value_length_, value_length_);
    }

    void show(Text line, std::string_view value) const {
        if (!is_absent(value)) dialog_.data().set(line, format_field_for_display(value, ValueForm::work));
    }

    // Compares text, so a line retyped to what it showed counts as untouched and keeps its former
    // bytes.
    bool is_touched(Text line) const { return dialog_.data()[line] != slice(opening_data_, line.offset, line.length); }

    // Empty for a line blank over the field's whole length, which for a list is that of all its items: text
    // beyond one item's width still makes a value, of what the item's width holds.
    std::string value_of(Text line, std::string_view former) const {
        if (!is_touched(line)) return std::string{former};
        const std::string_view text = trimmed(slice(dialog_.data()[line], 0, max_length_));
        return text.empty() ? std::string{} : padded(unformat_field_input(text, ValueForm::work).value, value_length_);
    }

    std::string range_;
    std::string discrete_;
    size_t value_length_;
    size_t max_length_;
    Dialog dialog_{layouts::field_values::panel, layouts::field_values::data_length};
    std::string opening_data_;
};

// For an image the field type tells whether it acts as a button; for other controls the control
// kind does.
bool is_two_state_button(const RecordBuffer& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    const FieldType type = field[field_def::type];
    if (kind == ControlKind::image)
        return type == FieldType::bitmap_radio_button || type == FieldType::bitmap_check_box;
    return kind == ControlKind::radio_button || kind == ControlKind::check_box;
}

// A length of 0 becomes 1 and the other length stays. The field is set at once, because
// `edit_field_values` then takes the value length from the runtime's field, so this change remains
// even if the dialog ends with Escape.
void give_button_room_for_a_value(const RecordBuffer& field) {
    if (!is_two_state_button(field) || (field[field_def::max_len] != 0 && field[field_def::prog_len] != 0)) return;
    for (const Word length : {field_def::max_len, field_def::prog_len})
        if (field[length] == 0) field.set(length, 1);
    call_api_function(Function::set_field_def, field);
    refresh_property_list();
}

} // namespace

KeyCode edit_field_values() {
    RecordBuffer& field = session.field;
    poll_input_release();
    give_button_room_for_a_value(field);
    // A field that cannot be selected counts as one without room for values, and gets the same
    // message.
    const int value_length = select_field(field[field_def::id]) ? field_data_length(ValueForm::work) : 0;
    if (value_length <= 0) {
        show_editor_message("Current field format cannot accept values", "Values", MessageIcon::exclamation);
        return key::none;
    }

    ValuesDialog dialog{field, as_size(value_length)};
    const KeyCode ending = dialog.run();
    activate_edit_window();
    // The dialog had a current field of its own, and converting the typed lines needs this one
    // again.
    if (ending == key::enter && select_field(field[field_def::id])) {
        // The dialog works from its own copies of both strings, so resizing the first item cannot
        // disturb what the second is made from.
        resize_field_var_item(field, field_def::range_vals, dialog.range());
        resize_field_var_item(field, field_def::disc_vals, dialog.discrete_values());
    }
    return ending;
}

void edit_values_at_click() {
    const ItemRef former = current_item_ref();
    const std::optional<PanelCell> cell = command_position(Placement::by_click);
    if (const ItemRef clicked = cell ? find_item_at(cell->row, cell->col) : ItemRef{}; clicked.kind > 0) {
        // Must come first, since `edit_field_values` works on the item in `session.field`.
        make_item_current(clicked);
        if (edit_field_values() == key::enter) call_api_function(Function::set_field_def, session.field);
    }
    // The former item becomes current again whether or not a field was clicked or changed.
    make_item_current(former);
}

} // namespace wyn::editor
