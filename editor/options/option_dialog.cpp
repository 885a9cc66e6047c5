/*
 * Runs a dialog whose boxes, letters, numbers and texts are described by the rows of a layout. The
 * constructor shows the definition's items at the rows' places, `run` converses until a storing
 * key or Escape, and the changed rows are then converted back into the definition. Rows without a
 * target take no part in this and are left to the caller, who fills them before `run` and reads
 * them after it. The data as it stood when `run` began is what changes are measured against.
 */
#include "editor/options/option_dialog.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/keys/key_capture.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"

namespace wyn::editor {
namespace {

template <class Item>
concept TextItem = std::is_same_v<Item, Text> || std::is_same_v<Item, VarItem>;
// The remaining kinds of target are read and set as integers. `std::monostate` is neither text nor
// number, so such a row is skipped in both directions.
template <class Item>
concept NumberItem = !TextItem<Item> && !std::is_same_v<Item, std::monostate>;

std::string shown_signed(int number, int digits) {
    std::string text = format_number(std::abs(number), digits);
    if (number < 0) encode_trailing_sign(text, ValueForm::program);
    return text;
}

// Takes a copy, since decoding changes the text: the sign must be out of the last place before the
// digits are parsed.
int parse_signed(std::string text) {
    const bool negative = decode_trailing_sign(text, ValueForm::program);
    return negative ? -parse_digits(text) : parse_digits(text);
}

// A letter that is not offered shows as the first choice.
std::string shown_choice(const OptionRow& row, int letter) {
    // A row of this kind needs at least one choice, because `front` is the fallback.
    const auto choice = std::ranges::find(row.choices, static_cast<char>(letter), &PropertyOption::letter);
    return {row.shown_letter(choice != row.choices.end() ? *choice : row.choices.front())};
}

std::string text_for_number(const OptionRow& row, int number) {
    switch (row.conversion) {
    case Conversion::signed_number: return shown_signed(number, row.place.length);
    case Conversion::letter: return shown_choice(row, number);
    case Conversion::ticked_if_set: return number != 0 ? "y" : "n";
    case Conversion::ticked_if_clear: return number == 0 ? "y" : "n";
    case Conversion::ticked_if_equal: return number == row.value ? "y" : "n";
    default: return format_number(number, row.place.length);
    }
}

// The way back from `text_for_number`, for changed rows. The letter equal to `row.value` is stored
// as 0. For `ticked_if_clear` a tick stores 0 and no tick stores `row.value`; for the other boxes
// it is the reverse.
int number_for_text(const OptionRow& row, std::string_view text) {
    switch (row.conversion) {
    case Conversion::signed_number: return parse_signed(std::string{text});
    case Conversion::letter: return text.front() == row.value ? 0 : text.front();
    case Conversion::ticked_if_set:
    case Conversion::ticked_if_equal: return text == "y" ? row.value : 0;
    case Conversion::ticked_if_clear: return text == "y" ? 0 : row.value;
    default: return parse_digits(text);
    }
}

} // namespace

OptionDialog::OptionDialog(const OptionLayout& layout, RecordBuffer& definition)
    : layout_{layout}, definition_{definition}, dialog_{layout.panel, layout.data_length(),
                                                        as_size(layout.field_count())} {
    for (const OptionRow& row : layout_.rows) show_row(row);
}

KeyCode OptionDialog::run(const std::function<void()>& on_select) {
    poll_input_release();
    // Taken here and not in the constructor, so that what the caller shows in between belongs to
    // the opening state and does not count as a change.
    opening_data_ = as_text(dialog_.data().part(Part::fixed));
    const auto stores = [&](KeyCode code) {
        // A layout without a storing key holds `none` there, and a `none` from the dialog must not
        // pass for it.
        return code == key::enter || (code != key::none && code == layout_.storing_key);
    };

    KeyCode pressed = dialog_.converse();
    for (; pressed != key::escape && !stores(pressed); pressed = dialog_.converse()) {
        if (pressed != key::select) act_on_key(pressed);
        else if (on_select) on_select();
    }
    dialog_.close();
    activate_edit_window();

    // The rows reach the definition at this point alone, so after Escape none of them has been
    // written.
    if (stores(pressed))
        for (const OptionRow& row : layout_.rows) store_row(row);
    return pressed;
}

// For callers that store just on a real difference: Enter with the data as it was answers false.
bool OptionDialog::changes_definition(const std::function<void()>& on_select) {
    return run(on_select) != key::escape && as_text(dialog_.data().part(Part::fixed)) != opening_data_;
}

void OptionDialog::protect(Text place, Protection protection, int button) const {
    type_byte(place, button) = static_cast<uint8_t>(protection);
}

// The types hold a byte for each button, so `button` moves on from the place where the field's
// bytes start.
uint8_t& OptionDialog::type_byte(Text place, int button) const {
    return dialog_.types()[layout_.field_number(place) + button - 1];
}

void OptionDialog::show_row(const OptionRow& row) const {
    std::visit(
        [&]<class Item>(Item target) {
            if constexpr (TextItem<Item>) show(row.place, trimmed(definition_[target]));
            else if constexpr (NumberItem<Item>) show(row.place, text_for_number(row, definition_[target]));
        },
        row.target);
}

void OptionDialog::store_row(const OptionRow& row) const {
    // Storing an unchanged row could lose something. A box ticked for one particular colour shows
    // just "y", and converting that back would replace the colour by the row's own value.
    if (!has_changed(row.place) || static_cast<Protection>(type_byte(row.place)) == Protection::area_display_only)
        return;
    const std::string_view text = (*this)[row.place];
    // Told apart by address, so a field must be edited in `session.field` itself and not in a
    // copy. The text lies in the dialog's data and stays valid while the item is resized.
    const auto resize_var_item = &definition_ == &session.field ? resize_field_var_item : resize_panel_var_item;
    std::visit(
        [&]<class Item>(Item target) {
            if constexpr (std::is_same_v<Item, VarItem>) resize_var_item(definition_, target, trimmed(text));
            else if constexpr (TextItem<Item>) definition_.set(target, text);
            else if constexpr (NumberItem<Item>) definition_.set(target, number_for_text(row, text));
        },
        row.target);
}

void OptionDialog::act_on_key(KeyCode pressed) const {
    // Rows go by field id: field numbers follow the screen, across a dialog's columns. A key taken with F2 from a
    // button goes to the row that was left before it, and the cursor stays on the button.
    for (const OptionRow& row : layout_.rows) {
        const bool has_cursor = last_field() == layout_.field_number(row.place);
        // Puts the captured key into the dialog's data; the record gets it with the other rows
        // when they are stored.
        if (row.conversion == Conversion::key_code && pressed == key::f2 && has_cursor)
            edit_key_code(last_field(), dialog_.data().bytes(row.place));
        // A row without a hook has the key `none`, which must not match a pressed `none`.
        if (row.key == key::none || row.key != pressed) continue;
        switch (row.reach) {
        case HookKey::on_its_box:
            // Showing the row again takes its value from the definition and discards what the user
            // has entered there.
            if (has_cursor) show_row(row);
            break;
        case HookKey::anywhere: show_row(row); break;
        case HookKey::anywhere_ticks:
            // Ticks the box if the definition now holds a value, but does not clear it otherwise,
            // so a tick the user has set stays.
            if (std::visit(
                    [&]<class Item>(Item target) {
                        if constexpr (NumberItem<Item>) return definition_[target] != 0;
                        else return false;
                    },
                    row.target))
                show(row.place, "y");
            break;
        }
    }
}

int OptionDialog::last_field() const { return dialog_.record()[converse_data::last_fld_id]; }

} // namespace wyn::editor
