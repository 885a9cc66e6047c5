// What the colour editor and the font editor both do when they change their table.
#pragma once

#include "wyn/function_codes.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

// The name is the whole variable part of either definition.
void set_definition_name(RecordBuffer& definition, std::string_view name);

bool confirm_delete();
// WRITE-COLORS or WRITE-FONTS; tells the user when it fails.
void write_definition_table(Function write);

} // namespace wyn::editor
