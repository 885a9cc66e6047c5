// The editor's main loop: it hands each input to the handler of the window that it came from.
#pragma once

#include "editor/commands/main_window_command.h"

namespace wyn::editor {

// Runs until the user leaves the editor or an input is handed back to the caller.
CommandResult run_editor_loop();

} // namespace wyn::editor
