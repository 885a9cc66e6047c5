// What the model asks of the current field's hosted control.
#pragma once

namespace wyn {

// The control has no ReadOnly property, so we keep input away from it ourselves.
bool is_control_read_only();

} // namespace wyn
