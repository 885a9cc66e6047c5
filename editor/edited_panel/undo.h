// One level of undo, which is its own redo.
#pragma once

namespace wyn::editor {

// Before a change. Also marks the panel as modified.
void take_undo_snapshot();
void undo_last_change();
void forget_undo_snapshot();

} // namespace wyn::editor
