// The definition of the edited panel or toolbar as it would be saved, for the dialogs to work on.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

RecordBuffer real_panel_def();
// Parts it again into the design settings and `session.panel`, which is then ready to be set. That keeps the place,
// size and cells that the panel has in the edit window.
void adopt_panel_def(const RecordBuffer& real);

} // namespace wyn::editor
