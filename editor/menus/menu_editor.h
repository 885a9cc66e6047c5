// The edited panel's menu, in `session.menu`, and the dialog in which it is edited as lines of text.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

// A new menu without options.
void init_menu_def();

enum class MenuEditorCaller { command, menu_list };
// Gives the panel a menu if it has none. Answers Enter or Escape.
KeyCode open_menu_editor(MenuEditorCaller caller = MenuEditorCaller::command);

} // namespace wyn::editor
