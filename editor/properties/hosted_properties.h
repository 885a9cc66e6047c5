// The rows that a hosted control adds to its field's list: its own properties, asked of the live control and
// kept as settings in the field's initial value.
#pragma once

#include "editor/properties/grid_state.h"

namespace wyn::editor {

void add_hosted_control_rows();
// Whether the row's value passes through the text buffer, being too long for the cell.
bool uses_text_buffer(HostedKind kind);
// The whole value, into the text buffer.
void load_hosted_property_text(int row);
// The control's list of that number, as lines of a value, "=" and its name.
std::vector<std::string> read_named_values(HostedKind list);

// Sets the property in the control and in the field. The edit window must be current.
void apply_hosted_property_change(int row);

} // namespace wyn::editor
