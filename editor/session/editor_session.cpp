// Function code 65. A session lasts from its first call until the user leaves the editor; in between, calls return
// with whatever the caller has asked to handle itself.
#include "core/api/call_api_function.h"
#include "core/configuration/configuration.h"
#include "core/panels/editor_hooks.h"
#include "core/text/text.h"
#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/container_display.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/saving.h"
#include "editor/input/panel_input.h"
#include "editor/items/current_item.h"
#include "editor/properties/property_list.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/call_block.h"
#include "editor/session/editor_loop.h"
#include "editor/session/panel_files.h"
#include "editor/session/settings.h"
#include "editor/tree/file_tree.h"
#include "editor/tree/tree_input.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "editor/windows/panes.h"

namespace wyn::editor {
namespace {

constexpr size_t longest_file_name = 260;

// What the caller has asked to have opened. Every call opens it again, until a call block names something else.
struct Request {
    Name panel;
    std::string file;
};
// Outlives the session, since forget_session does not clear it.
Request requested;

// A block replaces the panel name even with a blank one, but the file name only when it gives one.
// A block with just a panel therefore goes on with the file of an earlier call.
void note_request(RecordView block) {
    if (!block) return;
    requested.panel = block[editor_call::panel_name];
    if (const std::string_view file = block[editor_call::file_name]; !file.empty())
        requested.file = trimmed(up_to_nul(slice(file, 0, longest_file_name)));
}

// A caller with a call block goes on using the library.
void end_library_session_if_alone() {
    if (!call_block.record) call_api_function(Function::end_session);
}

// The property list is made for the current item, so the panel has to be that first.
void list_panel_properties() {
    session.current_item = item::panel;
    refresh_property_list();
}

// When the editor's own panel file does not open, no window has been made yet and
// edit_session_open stays false, so the next call tries again.
bool start_editor_session() {
    if (!open_editor_panel_file()) {
        end_library_session_if_alone();
        return false;
    }
    show_logo_panel();
    choose_scratch_file();
    call_api_function(Function::load_panel_images, window_name::main);
    close_editor_window();

    open_editor_windows();
    session.edit_session_open = true;
    // A call that only opens does not reach the main loop, so the list is filled here, unless the
    // caller handles item changes itself.
    if (call_block.record[editor_call::run] == YesNo::no && !call_block.notify_item_changes) list_panel_properties();
    session.current_item = item::none;
    return true;
}

void open_requested_file_and_panel() {
    // The file comes before the panel, which is opened only when some user file is open.
    if (Name{requested.file}.given() && container_exit_check()) change_user_panel_file(requested.file);

    if (!requested.panel.given() || session.user_file_name.empty()) return;
    // The user is asked about unsaved work unless the caller says that nothing has changed. A
    // refusal leaves the present panel open.
    if (call_block.record && call_block.record[editor_call::changed] != YesNo::no && !ask_save_work()) return;
    // open_panel_for_edit is told only the kind of opening, so the name has to be in the session
    // by then.
    session.edit_target_name = requested.panel;
    open_panel_for_edit(OpenKind::named);
}

// Brings everything that outlasts a call back to its starting state. The session itself is last;
// with edit_session_open false again, the next call starts anew.
void forget_session() {
    clear_quick_edit_boxes();
    delete_scratch_file();
    free_property_grid();
    reset_panel_input();
    reset_tree_input();
    forget_undo_snapshot();
    container_display.reset();
    panes.toolbar_height = 0;
    session.reset();
}

// The settings are saved while the windows and the session still exist. The files are closed
// before the library session may end, and forget_session follows when nothing needs the state any
// more.
void end_editor_session() {
    activate_main_window();
    save_editor_settings();
    reset_file_tree();
    close_editor_window();
    // Opening the editor's file again makes it the one that close_file acts on.
    if (open_editor_panel_file()) call_api_function(Function::close_file);
    close_user_panel_file();
    end_library_session_if_alone();
    forget_session();
}

// run_call clears the key before the loop, so a key found here was put there by a takeover and is
// kept, with its menu choice.
void report_last_input(RecordView block, KeyCode key, int choice) {
    if (block[editor_call::key] != key::none) return;
    block.set(editor_call::key, key);
    block.set(editor_call::menu_id, choice);
}

// The first call starts the session and later ones only activate the edit window. The requested
// file and panel are opened before the block's switches are looked at. A session that cannot start
// gives rc::cannot.
ReturnCode run_call(RecordView block) {
    note_request(block);
    if (session.edit_session_open) activate_edit_window();
    else if (!start_editor_session()) return rc::cannot;
    open_requested_file_and_panel();

    if (block[editor_call::changed] == YesNo::yes) {
        // The caller has changed the panel, so there is a snapshot to undo to, and the panel
        // becomes the current item.
        take_undo_snapshot();
        session.current_item = item::panel;
    }
    // A call that only opens leaves the key of the call before.
    if (block[editor_call::run] == YesNo::no) return rc::ok;
    block.set(editor_call::key, key::none);

    // A caller that asks for the end gets it without the loop being run. After a hand-back the
    // session stays open for the next call.
    if (block[editor_call::end_session] == YesNo::yes || run_editor_loop() == CommandResult::exit) {
        end_editor_session();
        // However the session ended, the caller sees the menu choice to exit, unless a takeover
        // was reported.
        report_last_input(block, key::menu, menu_id::exit);
    } else {
        report_last_input(block, session.converse[converse_data::key], session.converse[converse_data::menu_id]);
    }
    return rc::ok;
}

} // namespace

bool forms_mode() { return config_prefix().starts_with('D'); }

} // namespace wyn::editor

namespace wyn {

ReturnCode run_panel_editor(void* call_record) {
    // Must come first, as the call works on the record that is noted here.
    editor::accept_call_block(call_record);
    const ReturnCode result = editor::run_call(editor::call_block.record);
    editor::call_block.record = {}; // it is the caller's again
    return result;
}

} // namespace wyn
