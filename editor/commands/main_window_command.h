// Input in the main window: its menu, its tool buttons and its quick-edit boxes.
#pragma once

namespace wyn::editor {

enum class CommandResult { go_on, exit, handed_back };
// Waits for one command, or takes `session.queued_menu_id`, and runs it.
CommandResult handle_main_window_command();

} // namespace wyn::editor
