// An option dialog is a list of rows. Each says where a value lies in the dialog's field data, how it is shown
// there, and which item of a definition it stands for. The dialog's panel is made from the same rows.
#pragma once

#include "editor/dialogs/dialog.h"
#include "editor/properties/property_option.h"

#include <variant>

namespace wyn::editor {

// An item of a definition. A row without one is filled and read by its dialog's own code.
using OptionTarget = std::variant<std::monostate, Word, VarWord, Byte, Flag, Text, VarItem>;

enum class Conversion {
    text,
    number,
    signed_number, // the sign is overpunched on the last digit
    key_code,      // digits, which F2 takes from the next key
    letter,        // one of `choices`; `value` stands for a zero byte
    // Boxes that hold "y" or "n". One of the two stores `value` and the other 0.
    ticked_if_set,
    ticked_if_clear,
    ticked_if_equal,
};

// Where a colour or font key is taken, and what its box then shows. The hooks behind those keys change nothing.
enum class HookKey : uint8_t {
    on_its_box,     // the box shows the item's value again
    anywhere,       // the same, from any field of the dialog
    anywhere_ticks, // from any field; the box is ticked when the item has a value, and otherwise left alone
};

struct OptionRow {
    std::string_view label;
    Text place;
    Conversion conversion;
    OptionTarget target = {};
    int value = 0;
    PropertyOptions choices = {};
    KeyCode key = key::none; // of a colour or font box: shows again whether the item has one
    HookKey reach = HookKey::on_its_box;

    constexpr OptionRow on_key(KeyCode code, HookKey where = HookKey::on_its_box) const {
        OptionRow row = *this;
        row.key = code;
        row.reach = where;
        return row;
    }
    // A letter that is either there or not is a check box; any other has a radio button for each choice.
    constexpr bool has_radio_buttons() const {
        return choices.size() > 2 || (!choices.empty() && choices[0].letter() != '\0');
    }
    constexpr int field_count() const { return has_radio_buttons() ? static_cast<int>(choices.size()) : 1; }
    constexpr char shown_letter(const PropertyOption& choice) const {
        return choice.letter() != '\0' ? choice.letter() : static_cast<char>(value);
    }
};

struct OptionLayout {
    Name panel;
    std::span<const OptionRow> rows; // in the order of the panel's fields
    KeyCode storing_key = key::none; // besides Enter

    constexpr size_t data_length() const {
        size_t length = 0;
        for (const OptionRow& row : rows) length = std::max<size_t>(length, row.place.offset + row.place.length);
        return length;
    }
    constexpr int field_count() const {
        int count = 0;
        for (const OptionRow& row : rows) count += row.field_count();
        return count;
    }
    // The id and PROG-NUM of the first field for that place.
    constexpr int field_number(Text place) const {
        int number = 1;
        for (const OptionRow& row : rows) {
            if (row.place.offset == place.offset) break;
            number += row.field_count();
        }
        return number;
    }
};

namespace option_row {

template <class Letters>
constexpr Byte byte_of(Letter<Letters> item) {
    return {item.part, item.offset};
}

constexpr OptionRow text(std::string_view label, Text place, OptionTarget target = {}) {
    return {label, place, Conversion::text, target};
}
constexpr OptionRow name(std::string_view label, int offset, NameItem item) {
    return text(label, dialog_item(offset, Name::size), Text{item.part, item.offset, Name::size});
}
constexpr OptionRow number(std::string_view label, Text place, OptionTarget target) {
    return {label, place, Conversion::number, target};
}
constexpr OptionRow signed_number(std::string_view label, Text place, Word target) {
    return {label, place, Conversion::signed_number, target};
}
constexpr OptionRow key_code(std::string_view label, int offset, OptionTarget target) {
    return {label, dialog_item(offset, 3), Conversion::key_code, target};
}
constexpr OptionRow choice(std::string_view label, Text place, PropertyOptions choices) {
    return {label, place, Conversion::letter, {}, 'B', choices};
}
template <class Letters>
constexpr OptionRow letter(std::string_view label, int offset, Letter<Letters> item, PropertyOptions choices,
                           char for_zero = 'B') {
    return {label, dialog_item(offset, 1), Conversion::letter, byte_of(item), for_zero, choices};
}
constexpr OptionRow box(std::string_view label, int offset, OptionTarget target, int value = 1,
                        Conversion conversion = Conversion::ticked_if_set) {
    return {label, dialog_item(offset, 1), conversion, target, value};
}

} // namespace option_row

} // namespace wyn::editor
