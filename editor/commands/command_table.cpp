/*
 * Maps menu ids and tool keys to the functions that carry them out. The two tables also say
 * whether a command is for the panel alone and whether an undo snapshot must precede it; the main
 * window looks a command up, prepares accordingly and then calls run with the command's own code.
 * Entries that need no code are made with just, while the small functions at the top add checks or
 * turn the code into arguments. Many actions stand in both tables, placed at the cursor from the
 * menu and by a click from a tool.
 */
#include "editor/commands/command_table.h"

#include "editor/blocks/block_commands.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/test_mode.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/file_choosers.h"
#include "editor/files/image_choice.h"
#include "editor/files/panel_names.h"
#include "editor/files/saving.h"
#include "editor/help/context_help.h"
#include "editor/input/moving.h"
#include "editor/items/group_commands.h"
#include "editor/menus/menu_editor.h"
#include "editor/options/field_values.h"
#include "editor/options/item_options.h"
#include "editor/options/panel_options.h"
#include "editor/options/tab_order.h"
#include "editor/session/editor_state.h"
#include "editor/toolbars/toolbar_editor.h"
#include "generator/import/import_copy_file.h"

namespace wyn::editor {
namespace {

// From the id of a choice in the Insert menu to the key of its tool button.
constexpr int menu_to_tool = tool_key::add_static - menu_id::add_static;

// For a command that needs no code.
template <auto function, auto... arguments>
void just(int) {
    // Function and arguments are fixed at compile time, so each different use is a function of its
    // own with the type that run needs: just<save_panel, SaveKind::save_as> calls
    // save_panel(SaveKind::save_as), whatever code it is given.
    function(arguments...);
}

// An entry with this is still found, so the choice ends the wait in the main window and its target
// and effect are honoured. Without an entry, a menu choice would be passed over unless the caller
// takes it.
void nothing(int) {}

// The panel being edited stays open when ask_save_work answers false.
void leave_panel_for(OpenKind kind) {
    if (ask_save_work()) open_panel_for_edit(kind);
}

void open_file(int) {
    // Forgotten even if the check then keeps the user from choosing a file.
    forget_chosen_panel_row();
    if (container_exit_check()) choose_panel_file();
}

void new_file(int) {
    if (container_exit_check()) new_file_dialog();
}

// The menu ids and tool keys of the fields must lie equally far from their add_static: an id 3
// above menu_id::add_static gives the key 3 above tool_key::add_static. A field put into one list
// alone, or in another order, would insert the wrong kind. The subpanel is outside this pattern
// and is named by itself.
void add_field_from_menu(int id) {
    const int tool = id == menu_id::add_subpanel ? tool_key::add_subpanel : id + menu_to_tool;
    add_field_at_cursor(static_cast<KeyCode>(tool), Placement::at_cursor);
}

// Here the code is the tool key already, so nothing is converted.
void add_field_with_tool(int key) { add_field_at_cursor(static_cast<KeyCode>(key), Placement::by_click); }

// The id doubles as the help topic. The current item is read when the command runs, and is none by
// then if the editor has just left a toolbar for the panel.
void show_help_topic(int id) { show_context_help(id, session.current_item); }

using enum EditorCommand::Target;
using enum EditorCommand::Effect;

// Looked up by id, so the order of the lines matters only if an id occurs twice, when the first
// wins. A line marked panel makes the editor leave a toolbar being edited before the command runs.
// Undo is marked leaves_alone, so that no snapshot is taken just before it goes back to one.
// Functions such as run_field_option_dialog serve several lines and tell from the code which
// choice was made.
constexpr EditorCommand menu_commands[] = {
    {menu_id::open_panel, panel, leaves_alone, just<leave_panel_for, OpenKind::chosen>},
    {menu_id::new_panel, panel, leaves_alone, just<leave_panel_for, OpenKind::new_panel>},
    {menu_id::open_file, panel, leaves_alone, open_file},
    {menu_id::new_file, panel, leaves_alone, new_file},
    {menu_id::generate, panel, changes, just<generate_command>},
    {menu_id::save, panel, leaves_alone, just<save_panel, SaveKind::save>},
    {menu_id::save_as, panel, leaves_alone, just<save_panel, SaveKind::save_as>},
    {menu_id::exit, panel, leaves_alone, nothing}, // the dispatcher's own
    {menu_id::delete_panel, panel, leaves_alone, just<delete_panel_command>},
    {menu_id::choose_image, either, changes, just<choose_image_file>},
    {menu_id::import, panel, leaves_alone, just<generator::import_copy_file>},

    {menu_id::add_static, either, changes, just<add_static_text, Placement::at_cursor>},
    {menu_id::add_custom, either, changes, add_field_from_menu},
    {menu_id::add_entry, either, changes, add_field_from_menu},
    {menu_id::add_push_button, either, changes, add_field_from_menu},
    {menu_id::add_radio_button, either, changes, add_field_from_menu},
    {menu_id::add_check_box, either, changes, add_field_from_menu},
    {menu_id::add_combo_box, either, changes, add_field_from_menu},
    {menu_id::add_list_box, either, changes, add_field_from_menu},
    {menu_id::add_image, either, changes, add_field_from_menu},
    {menu_id::add_vertical_bar, either, changes, add_field_from_menu},
    {menu_id::add_horizontal_bar, either, changes, add_field_from_menu},
    {menu_id::add_subpanel, either, changes, add_field_from_menu},
    {menu_id::edit_menu, panel, changes, just<open_menu_editor, MenuEditorCaller::command>},
    {menu_id::delete_item, either, changes, just<delete_current_items>},
    {menu_id::delete_nothing, panel, changes, just<delete_current_items>},
    {menu_id::group_items, panel, changes, just<make_group_from_items, item::group, Placement::at_cursor>},
    {menu_id::repeat_items, panel, changes, just<make_group_from_items, item::repeat, Placement::at_cursor>},

    {item_dialog::display, either, changes, run_field_option_dialog},
    {item_dialog::input, either, changes, run_field_option_dialog},
    {item_dialog::program_data, either, changes, run_field_option_dialog},
    {item_dialog::values, either, changes, run_field_option_dialog},
    {item_dialog::support, either, changes, run_field_option_dialog},

    {menu_id::new_group, either, changes, just<create_group_at_cursor>},
    {menu_id::new_repeat, either, changes, just<create_repeat_at_cursor>},
    {menu_id::edit_toolbar, panel, changes, just<open_toolbar_editor, EditTarget::toolbar>},
    {menu_id::remove_toolbar, panel, changes, just<remove_toolbar>},
    {menu_id::toolbar_options, panel, changes, just<toolbar_options_command>},
    {menu_id::delete_group, either, changes, just<delete_current_items>},
    {menu_id::delete_repeat, either, changes, just<delete_current_items>},

    {menu_id::appearance, panel, changes, just<edit_panel_appearance>},
    {menu_id::input_options, panel, changes, just<edit_input_options>},
    {menu_id::numeric_options, panel, changes, just<edit_numeric_options>},
    {menu_id::cursor_control, panel, changes, just<edit_cursor_control>},
    {menu_id::support, panel, changes, just<edit_support_options>},
    {menu_id::control_keys, panel, changes, just<edit_control_keys>},
    {menu_id::cursor_keys, panel, changes, just<edit_cursor_keys>},
    {menu_id::panel_data, panel, changes, just<edit_program_data_option>},
    {menu_id::tab_order, panel, changes, just<set_tab_order, Placement::at_cursor>},
    {menu_id::text_options, panel, changes, just<edit_text_options>},
    {menu_id::sizing, panel, changes, just<edit_panel_sizing>},
    // Free for a caller's own panel options.
    {106, panel, changes, nothing},
    {109, panel, changes, nothing},

    {menu_id::test, panel, leaves_alone, just<test_panel>},
    {menu_id::preview, panel, changes, just<preview_panel>},
    {menu_id::show_subpanels, panel, leaves_alone, just<leave_panel_for, OpenKind::toggle_subpanels>},

    {menu_id::about, panel, leaves_alone, show_help_topic},
    {menu_id::introduction, panel, leaves_alone, show_help_topic},
    {menu_id::property_help, panel, leaves_alone, show_help_topic},
    {menu_id::help_index, panel, leaves_alone, show_help_topic},

    {menu_id::cut, either, changes, just<cut_selection>},
    {menu_id::copy, either, changes, just<copy_selection>},
    {menu_id::paste, either, changes, just<paste_at_cursor>},
    {menu_id::clear, either, changes, just<clear_selection>},
    {menu_id::undo, panel, leaves_alone, just<undo_last_change>},
    {menu_id::align, either, changes, just<align_selection>},
    {menu_id::select_all, panel, changes, just<select_all_items>},
};

// Found by key instead of id. Grouping, repeating and the tab order are for the panel from the
// menu but for either target from here. The option tools, such as tool_key::type, have no line,
// because the main window switches them itself and goes on waiting.
constexpr EditorCommand tool_commands[] = {
    {tool_key::add_static, either, changes, just<add_static_text, Placement::by_click>},
    {tool_key::add_custom, either, changes, add_field_with_tool},
    {tool_key::add_entry, either, changes, add_field_with_tool},
    {tool_key::add_push_button, either, changes, add_field_with_tool},
    {tool_key::add_radio_button, either, changes, add_field_with_tool},
    {tool_key::add_check_box, either, changes, add_field_with_tool},
    {tool_key::add_combo_box, either, changes, add_field_with_tool},
    {tool_key::add_list_box, either, changes, add_field_with_tool},
    {tool_key::add_image, either, changes, add_field_with_tool},
    {tool_key::add_vertical_bar, either, changes, add_field_with_tool},
    {tool_key::add_horizontal_bar, either, changes, add_field_with_tool},
    {tool_key::add_subpanel, either, changes, add_field_with_tool},
    {tool_key::edit_menu, panel, changes, just<open_menu_editor, MenuEditorCaller::command>},
    {tool_key::group_items, either, changes, just<make_group_from_items, item::group, Placement::by_click>},
    {tool_key::repeat_items, either, changes, just<make_group_from_items, item::repeat, Placement::by_click>},
    {tool_key::edit_toolbar, panel, changes, just<open_toolbar_editor, EditTarget::toolbar>},
    {tool_key::delete_item, either, changes, just<delete_current_items>},
    {tool_key::tab_order, either, changes, just<set_tab_order, Placement::by_click>},
    {tool_key::field_values, either, changes, just<edit_values_at_click>},
    // Free for a caller's own tools.
    {520, either, changes, nothing},
    {526, either, changes, nothing},
};

// Takes the first match. The pointer leads into a table that lasts as long as the program, so a
// caller may keep it.
const EditorCommand* find_in(std::span<const EditorCommand> commands, int code) {
    const auto found = std::ranges::find(commands, code, &EditorCommand::code);
    return found == commands.end() ? nullptr : &*found;
}

} // namespace

const EditorCommand* find_menu_command(int id) { return find_in(menu_commands, id); }
const EditorCommand* find_tool_command(KeyCode key) { return find_in(tool_commands, key); }

} // namespace wyn::editor
