/*
 * Passes each input to the handler of the window it came from, by the panel name in
 * session.converse, until a handler ends the loop. The handlers are expected to leave the next
 * input there, as the loop itself reads none. The main window, the edited panel and windows of the
 * caller can end the loop; the handlers in the table cannot.
 */
#include "editor/session/editor_loop.h"

#include "editor/edited_panel/edit_target.h"
#include "editor/input/panel_input.h"
#include "editor/lists/toolbar_splitter.h"
#include "editor/properties/property_window.h"
#include "editor/session/call_block.h"
#include "editor/session/editor_state.h"
#include "editor/tree/tree_input.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"

namespace wyn::editor {
namespace {

struct WindowHandler {
    Name panel;
    void (*take_input)();
};

// The main window is not in this table, because its handler has a result that may end the loop.
constexpr WindowHandler window_handlers[] = {
    {window_name::screen, wait_in_screen_window},
    {window_name::properties, handle_property_window_input},
    {window_name::tree, handle_tree_events},
    {window_name::column_splitter, drag_column_splitter},
    {window_name::pane_splitter, drag_pane_splitter},
    {window_name::toolbar_splitter, handle_toolbar_splitter},
    // These only surround the edited panel.
    {window_name::horizontal_ruler, activate_edit_window},
    {window_name::vertical_ruler, activate_edit_window},
    {window_name::edit_owner, activate_edit_window},
    {window_name::edit_frame, activate_edit_window},
    {window_name::toolbar_owner, activate_edit_window},
    {window_name::toolbar_frame, activate_edit_window},
};

CommandResult handle_design_window(EditTarget target) {
    // The current item belongs to the panel or toolbar it was chosen in, so a switch between them
    // drops it before the input is handled.
    if (switch_edit_target(target, false) == TargetSwitch::switched) session.current_item = item::none;
    return handle_edit_panel_input() ? CommandResult::handed_back : CommandResult::go_on;
}

// The names are tried from the editor's own windows to the edited panel and then to unknown ones.
// An unknown panel is reported by name to a caller with a call block; without one, the edit window
// is activated and the loop goes on.
CommandResult handle_input_from(Name panel) {
    if (panel == window_name::main) return handle_main_window_command();
    if (const auto* handler = std::ranges::find(window_handlers, panel, &WindowHandler::panel);
        handler != std::end(window_handlers)) {
        handler->take_input();
        return CommandResult::go_on;
    }
    if (const EditTarget target = edit_target_kind(panel); target != EditTarget::none)
        return handle_design_window(target);

    if (call_block.record) {
        call_block.record.set(editor_call::panel_name, panel);
        return CommandResult::handed_back;
    }
    activate_edit_window();
    return CommandResult::go_on;
}

} // namespace

CommandResult run_editor_loop() {
    CommandResult result = CommandResult::go_on;
    while (result == CommandResult::go_on) result = handle_input_from(session.converse[converse_data::next_panel]);
    // After a hand-back from another window than the edited one, this step is left out.
    if (result == CommandResult::exit || session.converse[converse_data::next_panel] == session.edit_target_name)
        poll_input_release();
    return result;
}

} // namespace wyn::editor
