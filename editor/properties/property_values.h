// A property's value as the grid's text, and back into the definition.
#pragma once

#include "editor/properties/property_tables.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

std::string property_as_text(const PropertyRow& row, const RecordBuffer& definition);
// Nothing is refused: what is no digit in a number is skipped, and what finds no room is cut.
void store_property_text(const PropertyRow& row, RecordBuffer& definition, std::string_view text);

// These two also serve the item that follows the base ids of `session.repeat`.
std::string_view variable_item(const RecordBuffer& definition, VarItem item);
void replace_variable_item(RecordBuffer& definition, VarItem item, std::string_view bytes);

// Empty unless the repeat group reads its rows from a file.
std::string_view repeat_file_name(const RecordBuffer& repeat);

// A list of values of one length, each cut or blank padded to another.
std::string recut_values(std::string_view values, size_t old_length, size_t new_length);

enum class EntryKind { none, single_line, multi_line };
EntryKind entry_field_kind(const RecordBuffer& field);
// The initial value of such a field is kept de-edited, unless it is longer than this.
inline constexpr size_t longest_formatted_value = 512;
bool is_hosted_control(const RecordBuffer& field);

} // namespace wyn::editor
