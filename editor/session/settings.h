// What the editor remembers in the registry from one session to the next.
#pragma once

#include <string>

namespace wyn::editor {

inline std::string current_template_name = "wyn.cbx";

// A value that is missing keeps what it has.
void load_editor_settings();
void save_editor_settings();

} // namespace wyn::editor
