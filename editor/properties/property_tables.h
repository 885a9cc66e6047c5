// Which properties each kind of item has, where their values lie in its definition, and how they are shown
// and edited. The order of a table is the order on the screen.
#pragma once

#include "editor/properties/property_option.h"

#include <optional>

namespace wyn::editor {

enum class PropertyForm : uint8_t {
    heading,
    separator,
    text,         // a zero byte in a one-letter value is "No"
    default_text, // a zero byte is "Default"
    yes_text,     // a zero byte is "Yes"
    char_or_hex,
    number,
    byte_number,
    key_number,
    font,
    colour,
    bit_set,
    yes_no,
    number_list,
    static_text,
    file_name,
    discrete_values,
    range,
    repeat_values,
};

// Any item of a definition, so that rows over items of different types fit one table.
struct PropertyItem {
    constexpr PropertyItem() = default;
    template <class T>
    constexpr PropertyItem(Value<T> item) : part{item.part}, offset{item.offset}, length{sizeof(T)} {}
    constexpr PropertyItem(Text item) : part{item.part}, offset{item.offset}, length{item.length} {}
    constexpr PropertyItem(Flag item) : part{item.part}, offset{item.offset}, length{1}, mask{item.mask} {}
    constexpr PropertyItem(VarItem item) : part{Part::variable}, offset{item.index} {}

    constexpr bool operator==(const PropertyItem&) const = default;

    constexpr bool is_variable() const { return part == Part::variable; }
    constexpr Word word() const { return {part, offset}; }
    constexpr Byte byte() const { return {part, offset}; }
    constexpr Flag flag() const { return {part, offset, mask}; }
    constexpr Text text() const { return {part, offset, length}; }
    constexpr VarItem var_item() const { return {static_cast<uint8_t>(offset)}; }

    Part part = Part::fixed;
    uint16_t offset = 0; // in the variable part: the item's index
    uint16_t length = 0;
    uint8_t mask = 0;
};

// What follows a repeat group's base ids. It has no length word: it takes the rest of the variable part.
inline constexpr VarItem repeat_source{1};

enum class PropertyAccess : uint8_t { writable, read_only, if_item_allows };

struct PropertyRow {
    std::string_view label;
    PropertyItem item = {};
    PropertyForm form = PropertyForm::text;
    PropertyAccess access = PropertyAccess::writable;
    bool has_editor = false;   // a button opens the choice list, or the editor of the form
    bool is_free_text = false; // may be longer than the grid's cell, so it passes through the text buffer
    bool is_geometry = false;  // the edit window is rebuilt when it changes
    PropertyOptions options = {};
    OptionSections sections = {};
    std::optional<Long> twin = {}; // holds a number too large for the item, which then is -1

private:
    // Defined ahead of its callers, so that a constant that calls one of them can use it too.
    template <class T>
    constexpr PropertyRow with(T PropertyRow::*member, T value) const {
        PropertyRow changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr PropertyRow read_only() const { return with(&PropertyRow::access, PropertyAccess::read_only); }
    constexpr PropertyRow if_item_allows() const { return with(&PropertyRow::access, PropertyAccess::if_item_allows); }
    constexpr PropertyRow with_editor() const { return with(&PropertyRow::has_editor, true); }
    constexpr PropertyRow free_text() const { return with(&PropertyRow::is_free_text, true); }
    constexpr PropertyRow geometry() const { return with(&PropertyRow::is_geometry, true); }
    constexpr PropertyRow from(PropertyOptions list) const { return with(&PropertyRow::options, list).with_editor(); }
    constexpr PropertyRow from(OptionSections list) const { return with(&PropertyRow::sections, list).with_editor(); }
    constexpr PropertyRow with_twin(Long number) const { return with(&PropertyRow::twin, std::optional{number}); }
};

constexpr PropertyRow value_row(std::string_view label, PropertyItem item, PropertyForm form) {
    return {label, item, form};
}
constexpr PropertyRow heading_row(std::string_view kind) {
    return value_row(kind, {}, PropertyForm::heading).read_only();
}
inline constexpr PropertyRow separator_row = value_row({}, {}, PropertyForm::separator).read_only();
constexpr PropertyRow text_row(std::string_view label, PropertyItem item) { return {label, item}; }
constexpr PropertyRow number_row(std::string_view label, Word item) { return {label, item, PropertyForm::number}; }
constexpr PropertyRow font_row(std::string_view label, Word item) {
    return value_row(label, item, PropertyForm::font).with_editor();
}
constexpr PropertyRow colour_row(std::string_view label, Byte item) {
    return value_row(label, item, PropertyForm::colour).with_editor();
}
inline constexpr PropertyOption yes_or_no[]{{"Yes"}, {"No"}};
constexpr PropertyRow yes_no_row(std::string_view label, Flag item) {
    return value_row(label, item, PropertyForm::yes_no).from(yes_or_no);
}

using PropertyTable = std::span<const PropertyRow>;

// The forms editor has shorter tables of its own.
PropertyTable field_properties(bool forms);
PropertyTable panel_properties(bool forms);
PropertyTable static_properties(bool forms);
PropertyTable group_properties(bool forms);
PropertyTable repeat_properties(bool forms);

} // namespace wyn::editor
