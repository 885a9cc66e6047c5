// Kinds of field, as the input tells them apart.
#pragma once

#include "core/panels/current.h"
#include "wyn/records/field_def.h"

namespace wyn {

bool is_custom_field(const Field& field = current.field);
// A push button or image: its HELP-KEY word is the key that it returns.
bool is_keyed_button(const Field& field = current.field);
// A radio button or check box.
bool is_choice_button(const Field& field = current.field);
bool is_multiline_field(const Field& field = current.field);

inline bool is_button_field(const Field& field = current.field) {
    return is_choice_button(field) || field[field_def::ctrl_type] == ControlKind::push_button;
}

inline bool returns_when_selected(const Field& field = current.field) {
    const ProgramControl control = field[field_def::prog_ctrl];
    return control == ProgramControl::if_selected || control == ProgramControl::on_exit_or_select;
}

// Its text is shown as asterisks.
inline bool is_secure_field(const Field& field = current.field) {
    return field[field_def::output] == Protection::secure || field[field_def::secure];
}

// A list box whose initial value begins with one of six words is filled by the library.
enum class ListKind { items, files, folders, fonts, hosted_controls, drives, text_lines };
ListKind list_kind_of(std::string_view initial_value);

} // namespace wyn
