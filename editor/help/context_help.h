// The commands of the Help menu.
#pragma once

namespace wyn::editor {

// `command` is a menu id; `about_item` is coded as `session.current_item` is.
void show_context_help(int command, int about_item);

} // namespace wyn::editor
