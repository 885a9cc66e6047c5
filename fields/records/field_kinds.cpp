#include "fields/records/field_kinds.h"

#include <array>

namespace wyn {

bool is_custom_field(const Field& field) { return field[field_def::ctrl_type] == ControlKind::custom; }

bool is_keyed_button(const Field& field) {
    return field[field_def::ctrl_type] == ControlKind::push_button || field[field_def::ctrl_type] == ControlKind::image;
}

bool is_choice_button(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    return kind == ControlKind::radio_button || kind == ControlKind::check_box;
}

bool is_multiline_field(const Field& field) {
    const Usage usage = field[field_def::curs_skip];
    return (is_custom_field(field) || field[field_def::ctrl_type] == ControlKind::entry) &&
           (usage == Usage::multi_line || usage == Usage::multi_scroll || usage == Usage::horizontal_scroll);
}

ListKind list_kind_of(std::string_view initial_value) {
    constexpr std::array<std::pair<std::string_view, ListKind>, 6> words{{
        {"FILELIST", ListKind::files},
        {"DIRLIST", ListKind::folders},
        {"FONTLIST", ListKind::fonts},
        {"OCXLIST", ListKind::hosted_controls},
        {"DRVLIST", ListKind::drives},
        {"TEXTLIST", ListKind::text_lines},
    }};
    for (const auto& [word, kind] : words)
        if (initial_value.starts_with(word)) return kind;
    return ListKind::items;
}

} // namespace wyn
