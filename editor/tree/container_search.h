// The container panels of the user's file.
#pragma once

#include "wyn/name.h"

#include <optional>

namespace wyn::editor {

// Whether the file had a container panel when the tree was filled, or has been given one since.
inline bool container_panels_present = false;

// The outermost container that holds the panel as a subpanel. Leaves the editor's own file current.
std::optional<Name> scan_flagged_panels(Name subpanel);

} // namespace wyn::editor
