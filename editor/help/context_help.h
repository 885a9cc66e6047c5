// The commands of the Help menu.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

// The list of the editor's keys.
inline constexpr Name help_index_panel{"$hlpindx"};

// `command` is a menu id; `about_item` is coded as `session.current_item` is.
void show_context_help(int command, int about_item);

} // namespace wyn::editor
