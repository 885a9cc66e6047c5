// One choice of a property's list, and the sections of a list that depends on the kind of field.
#pragma once

#include "wyn/records/field_def.h"

#include <initializer_list>
#include <string>

namespace wyn::editor {

struct PropertyOption {
    // The value as the grid shows it: a letter, x"hh", a number, or "No", "Yes" or "Default" for a zero byte.
    // In a list of bits it is "+" and the bit's value.
    std::string_view label;
    std::string_view text = {};

    // The byte that a choice of a lettered property stands for.
    constexpr char letter() const {
        if (label.size() == 1) return label[0];
        if (!label.starts_with("x\"")) return '\0';
        const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
        return static_cast<char>(digit(label[2]) * 16 + digit(label[3]));
    }
    // "p = protected"
    std::string line() const { return text.empty() ? std::string{label} : (std::string{label} += " = ") += text; }
};
using PropertyOptions = std::span<const PropertyOption>;

// A few values held in place, so that a constant table can nest lists of different lengths.
template <class T, size_t capacity>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> values) : size_{values.size()} {
        std::copy(values.begin(), values.end(), values_.begin());
    }

    constexpr std::span<const T> all() const { return {values_.data(), size_}; }
    // As a condition, an empty list lets every value pass.
    constexpr bool admits(T value) const { return size_ == 0 || std::ranges::count(all(), value) > 0; }

private:
    std::array<T, capacity> values_{};
    size_t size_ = 0;
};

struct OptionSection {
    using Controls = ShortList<ControlKind, 6>;
    using Types = ShortList<FieldType, 3>;
    using Options = ShortList<PropertyOption, 12>;

    constexpr OptionSection(Controls for_controls, Types for_types, Options choices)
        : controls{for_controls}, types{for_types}, options{choices} {}
    constexpr OptionSection(Controls for_controls, Options choices) : OptionSection{for_controls, {}, choices} {}

    Controls controls;
    Types types;
    Options options;
};
using OptionSections = std::span<const OptionSection>;

inline constexpr OptionSection::Controls any_control{};

// The choices of the first section that is meant for such a field.
constexpr PropertyOptions options_for(OptionSections sections, ControlKind control, FieldType type = FieldType::any) {
    if (static_cast<char>(type) == ' ') type = FieldType::any;
    for (const OptionSection& section : sections)
        if (section.controls.admits(control) && section.types.admits(type)) return section.options.all();
    return {};
}

} // namespace wyn::editor
