// The texts of the current field: what it shows now, its initial value and its caption.
#pragma once

#include "fields/format/field_format.h"
#include "wyn/name.h"

#include <optional>

namespace wyn {

// An image field's initial value begins with this many bytes that are not its image's name.
inline constexpr size_t image_value_start = 8;

// The program's value, else the item store's, else the initial value. An empty program value is filled first.
FieldText field_display_text();

std::string field_initial_text();
// What follows "/init-val=" in a hosted control's initial value; empty when there is nothing.
std::string find_init_value(std::string_view text);
std::string field_caption_text();

// The panel that a subpanel field names.
std::optional<Name> field_value_as_name();

void zero_fill_program_value(Bytes value);

// Moves edited text into the program's data and, where that cannot hold it, the item store.
void store_field_input(std::string_view text);

// With the panel's FORMAT-NUMS 'n' the program keeps its values formatted. A value that has just been stored is
// not formatted yet, and is written back so.
enum class ValueAge { just_stored, as_it_stands };
// The field's value as the editors show it: display_text_size characters.
std::string field_edit_buffer(ValueAge age);

} // namespace wyn
