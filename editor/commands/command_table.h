// What each menu choice and tool button of the main window does.
#pragma once

#include "wyn/key_codes.h"

namespace wyn::editor {

struct EditorCommand {
    // Whether a command is for the panel even while its toolbar is being edited.
    enum Target { either, panel };
    // One that may change the panel is preceded by an undo snapshot.
    enum Effect { changes, leaves_alone };

    int code; // a menu id or a key
    Target target;
    Effect effect;
    void (*run)(int code);
};

// Null when the editor has no such command.
const EditorCommand* find_menu_command(int id);
const EditorCommand* find_tool_command(KeyCode key);

} // namespace wyn::editor
