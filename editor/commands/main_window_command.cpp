/*
 * Carries out one command of the main window per call. wait_for_choice takes input until there is
 * a command, a takeover by the caller, enter or a switch of windows; keys that concern only the
 * boxes or the panes are dealt with inside that loop. prepare_for then applies what was typed,
 * settles the edit target and takes the undo snapshot, in that order, before the command runs. The
 * converse record in session is shared with other dialogs, so the choice is written into it again
 * after such steps.
 */
#include "editor/commands/main_window_command.h"

#include "editor/commands/command_table.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/saving.h"
#include "editor/keys/key_capture.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/call_block.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"

#include <utility>

namespace wyn::editor {
namespace {

// In the order in which the keyboard steps through them.
constexpr std::array option_tools{tool_key::type,  tool_key::protection,  tool_key::program_control, tool_key::required,
                                  tool_key::usage, tool_key::format_kind, tool_key::border};

// These work on the block selection; any other menu choice drops it before it runs.
constexpr std::array block_commands{menu_id::cut, menu_id::copy, menu_id::clear, menu_id::align, menu_id::select_all};

struct Choice {
    KeyCode key = key::none;
    int menu_id = 0;
    const EditorCommand* command = nullptr;
    Takeover takeover = Takeover::none;
    bool boxes_changed = false;

    bool ends_the_wait() const {
        return command != nullptr || takeover != Takeover::none || key == key::enter || key == key::switch_window;
    }
};

// Whatever the editor has conversed meanwhile, the commands and the caller find the choice in the record.
void put_into_converse_record(const Choice& choice) {
    session.converse.set(converse_data::key, choice.key);
    session.converse.set(converse_data::menu_id, choice.menu_id);
}

void wait_for_main_window_input() {
    const RecordBuffer& input = session.converse;
    clear_converse_switches();
    input.set(converse_data::switch_sw, SwitchMode::report);
    input.set(converse_data::size_sw, YesNo::yes);
    input.set(converse_data::mouse_sw, MouseMode::clicks);
    input.set(converse_data::curs_sw, CursorShow::none);
    // Starting at the cursor is asked for only when no field has been named to start in.
    input.set(converse_data::row_col_sw, input[converse_data::next_fld_id] == 0 ? row_col::start_at_cursor : 0);
    input.set(converse_data::cursor_row, 0);
    input.set(converse_data::cursor_col, 0);
    get_editor_input();
}

void take_next_input(Choice& choice) {
    const RecordBuffer& input = session.converse;
    choice.key = key::menu;
    // A queued choice is used up here, and comes before any new input.
    choice.menu_id = std::exchange(session.queued_menu_id, 0);
    if (choice.menu_id == 0) {
        wait_for_main_window_input();
        // Added to, not replaced: a change reported by an earlier input of the same wait still has
        // to be applied.
        choice.boxes_changed |= input[converse_data::chg_sw] != YesNo::unset;
        const bool closing = input[converse_data::key] == key::close;
        // Closing the window is treated as the Exit choice, so it passes through the same question
        // about unsaved work.
        choice.key = closing ? key::menu : input[converse_data::key];
        choice.menu_id = closing ? menu_id::exit : input[converse_data::menu_id];
    }
    put_into_converse_record(choice);
}

bool keeps_block_selection(const Choice& choice) {
    return choice.key == key::mouse ||
           (choice.key == key::menu && std::ranges::count(block_commands, choice.menu_id) != 0);
}

KeyCode cycle_option_tool(int step) {
    const auto position = std::ranges::find(option_tools, session.current_tool) - option_tools.begin();
    // The size is added so that the sum does not go below zero: one step back from the first of
    // the 7 tools gives (0 - 1 + 7) % 7 = 6, the last.
    return option_tools[(position + step + std::ssize(option_tools)) % std::ssize(option_tools)];
}

// In the option box some keys stand for the option tool before or after the current one.
KeyCode as_tool_key(KeyCode key) {
    if (session.converse[converse_data::last_tab_num] != main_panel::option_box_tab_number) return key;
    if (key == key::ctrl_left || key == key::ctrl_p) return cycle_option_tool(-1);
    return key == key::ctrl_right || key == key::ctrl_n ? cycle_option_tool(1) : key;
}

void change_option_tool(KeyCode tool) {
    activate_edit_window();
    // Applied while the old tool is still current, as the text in the box belongs to it.
    apply_quick_edit();
    activate_main_window();
    session.current_tool = tool;
    display_editor_window();
    session.converse.set(converse_data::next_fld_id, main_panel::option_box_id);
}

void edit_option_key() {
    const ControlKind kind = session.field[field_def::ctrl_type];
    if (session.converse[converse_data::last_fld_id] != main_panel::value_box_id || session.current_item <= 0 ||
        (kind != ControlKind::push_button && kind != ControlKind::image))
        return;
    activate_edit_window();
    // The polling is released while the key code is edited and taken up again afterwards, each
    // time with the edit window active.
    poll_input_release();
    activate_main_window();
    edit_key_code(main_panel::value_box_id, quick_edit_boxes().bytes(main_panel::value_box));
    display_editor_window();
    activate_edit_window();
    poll_input_capture();
    activate_main_window();
    session.converse.set(converse_data::next_fld_id, main_panel::value_box_id);
}

void interpret_key(Choice& choice) {
    choice.key = as_tool_key(choice.key);
    put_into_converse_record(choice);
    if (choice.key == key::f2) {
        edit_option_key();
        // edit_option_key has the key code put straight into the box, which the change switch of
        // the last converse does not tell of.
        choice.boxes_changed = true;
    } else if (choice.key == key::size) {
        layout_editor_panes();
        session.converse.set(converse_data::next_panel, window_name::main);
    } else if (choice.key == key::editor_item_changed) {
        // Laying the panes out tells a caller that lists the current item itself to list it again.
        choice.takeover = check_takeover();
    } else if (choice.key >= tool_key::add_static) {
        choice.takeover = check_takeover();
        // Neither the command nor a change of option tool may happen when the caller does the work
        // itself.
        if (choice.takeover == Takeover::instead_of_running) return;
        choice.command = find_tool_command(choice.key);
        if (std::ranges::count(option_tools, choice.key) != 0) change_option_tool(choice.key);
    }
}

Choice wait_for_choice() {
    session.converse.set(converse_data::next_fld_id, 0);
    Choice choice;
    while (!choice.ends_the_wait()) {
        take_next_input(choice);
        if (!keeps_block_selection(choice)) session.block_selection.width = 0;
        if (choice.key != key::menu) {
            interpret_key(choice);
            continue;
        }
        choice.takeover = check_takeover();
        choice.command = find_menu_command(choice.menu_id);
    }
    return choice;
}

// The input goes on in the window that the user has switched to.
void apply_boxes_in_passing() {
    // A copy, because applying the boxes may overwrite the record, which still says where the
    // input goes on.
    const RecordBuffer input = session.converse;
    {
        const CurrentWindowScope scope{session.edit_window_name};
        apply_quick_edit();
    }
    copy_bytes(session.converse.all_bytes(), input.all_bytes());
}

void prepare_for(const Choice& choice) {
    activate_edit_window();
    if (choice.boxes_changed) apply_quick_edit();

    // A menu choice that the caller takes over unrun leaves the toolbar being edited; a tool button does not. The
    // notice of a new current item changes nothing at all.
    const bool is_notice = choice.key == key::editor_item_changed;
    const bool for_caller = choice.takeover == Takeover::instead_of_running;
    const bool for_panel = for_caller ? choice.key != key::menu && !is_notice
                                      : choice.command != nullptr && choice.command->target == EditorCommand::panel;
    // The current item belonged to the toolbar, so its number means nothing in the panel.
    if (for_panel && switch_edit_target(EditTarget::panel, true) == TargetSwitch::switched)
        session.current_item = item::none;
    // With no command of the editor's own, a choice that the caller takes over counts as a
    // possible change, so it gets a snapshot too.
    if (choice.command != nullptr ? choice.command->effect == EditorCommand::changes
                                  : choice.key != key::enter && !is_notice)
        take_undo_snapshot();
    put_into_converse_record(choice);
}

// A command that takes input in the edited panel may end with a shortcut, or with the user going elsewhere.
bool command_chose_next_window() {
    return session.queued_menu_id != 0 || session.converse[converse_data::key] == key::switch_window;
}

} // namespace

CommandResult handle_main_window_command() {
    const Choice choice = wait_for_choice();
    if (choice.key == key::switch_window) {
        if (choice.boxes_changed) apply_boxes_in_passing();
        return CommandResult::go_on;
    }
    prepare_for(choice);
    if (choice.takeover == Takeover::instead_of_running) return CommandResult::handed_back;

    // If either question is answered with no, the Exit entry is run like any other, which does
    // nothing, and the editor goes on.
    if (choice.key == key::menu && choice.menu_id == menu_id::exit && ask_save_work() && container_exit_check()) {
        activate_main_window();
        return CommandResult::exit;
    }
    if (choice.command != nullptr) choice.command->run(choice.command->code);
    if (!command_chose_next_window()) activate_edit_window();
    // A takeover that gets this far lets the editor run its command first and hands control to the
    // caller afterwards.
    if (choice.takeover == Takeover::none) return CommandResult::go_on;
    report_cursor(session.edit_cursor_row, session.edit_cursor_col);
    return CommandResult::handed_back;
}

} // namespace wyn::editor
