// The converse of a toolbar's panel, which runs inside the converse of the window below it.
#pragma once

#include "core/window_table/window.h"

namespace wyn {

enum class ToolbarOutcome {
    resume, // input goes on in the child
    to_program,
    panel_help,
    field_help,
};

// Input has switched from the child into its parent, the current window. The toolbar's key reaches the child's
// converse record as KEY-TOOLBAR. Unless `may_switch`, a switch to a third window leads back to the child.
ToolbarOutcome converse_dialog_subpanel(const Window& child, bool may_switch, RecordView record);

} // namespace wyn
