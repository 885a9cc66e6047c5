/*
 * Saves, deletes and generates the edited panel together with its menu and toolbar. A save first
 * settles the panel's name, then the names of the other two, and writes menu, toolbar and panel in
 * that order. `home_file` tells whether the user's present file is the one that holds the panel,
 * which decides whether a save keeps the present names or needs new ones and a confirmation.
 * `panel_was_written` gathers saves until container_exit_check asks about them. Most of the work
 * goes through `session`, so the edit target, the names and the definition there must agree before
 * each write.
 */
#include "editor/files/saving.h"

#include "core/api/call_api_function.h"
#include "core/panels/panel_definition.h"
#include "core/panels/panel_store.h"
#include "core/program_layout/program_layout.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/panel_names.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/session/panel_files.h"
#include "editor/tree/container_search.h"
#include "editor/tree/file_tree.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "generator/run/generate_code.h"

namespace wyn::editor {
namespace {

constexpr size_t numbered_name_prefix = 5; // "$menu", "$tbar"
// Numbers are formatted to a width of three, so 999 is the last that fits.
constexpr int last_record_number = 999;

// Since the user was last reminded of the containers.
bool panel_was_written = false;

// The file whose record of the edited panel's name is that panel; empty when there is none.
std::string home_file;

// Compared afresh at each call, so a change of the user's file makes this false without anyone
// having to reset `home_file`.
bool is_stored_here() { return home_file == session.user_file_name; }

// The records that a save writes. A menu or toolbar that the panel does not have has no name.
struct RecordNames {
    Name panel;
    Name menu;
    Name toolbar;
};

// Counts upward from the number in the present name, so lower gaps are not filled: with 4 present,
// 5 is the first tried, then 6. A present name with another prefix starts the search at 1.
std::optional<Name> next_free_name(Name unnamed, Name present) {
    const std::string prefix{unnamed.text().substr(0, numbered_name_prefix)};
    const int present_number = present.text().starts_with(prefix) ? parse_digits(present.text()) : 0;
    for (int number = present_number + 1; number <= last_record_number; ++number)
        if (const Name name{prefix + format_number(number, 3)}; !record_exists(name)) return name;
    return std::nullopt;
}

// Nothing when the numbers have run out.
std::optional<RecordNames> names_for(Name panel, SaveKind kind) {
    // Otherwise a copy would share them with its original, or overwrite those of some other file's panel.
    const bool needs_its_own = kind == SaveKind::save_as || !is_stored_here() || !record_exists(panel);
    // The present name is kept only when the panel is saved again in its own file and the menu or
    // toolbar already has a name other than the unnamed one.
    const auto name_for = [&](Name unnamed, Name present) {
        return needs_its_own || present == unnamed ? next_free_name(unnamed, present) : present;
    };
    const bool has_menu = session.panel[panel_def::menu_rows] != 0;
    const Name toolbar_name = session.panel[panel_def::toolbar_name];
    const bool has_toolbar = toolbar_name.given() && session.toolbar_window_id != 0;

    // An empty Name means that there is nothing to write, while nullopt means that no number is
    // free. The test below relies on that difference.
    const std::optional<Name> menu = has_menu ? name_for(unnamed_menu, session.menu[menu_def::name]) : Name{};
    const std::optional<Name> toolbar = has_toolbar ? name_for(unnamed_toolbar, session.toolbar_name) : Name{};
    if (!menu || !toolbar) return std::nullopt;
    return RecordNames{panel, *menu, *toolbar};
}

// The scope has to last until the call is over. If it tests false, nothing is called, and the
// caller sees the same answer as for a failed write.
bool write_to_user_file(Function write) {
    const UserFileScope file;
    return file && call_api_function(write) == rc::ok;
}

// The new name is set in a copy and reaches `session.menu` only after the write has succeeded, so
// a failed save leaves the session with the former name.
bool write_edited_menu(Name name) {
    const RecordBuffer menu = session.menu;
    menu.set(menu_def::name, name);
    const WorkWindow window;
    if (call_api_function(Function::set_menu_def, menu) != rc::ok || !write_to_user_file(Function::write_menu))
        return false;
    session.menu.set(menu_def::name, name);
    return true;
}

// It is a copy that is written, so that a failure leaves the edit target as it was.
bool write_under_new_name(Name name) {
    if (!is_loaded(call_api_function(Function::copy_panel, name))) return false;
    if (write_to_user_file(Function::write_panel)) return true;
    // Undoes the copying: the copy is released, and the edit target is restored and made active
    // again, because write_panel is called without a name.
    release_panel(name);
    call_api_function(Function::restore_panel_image, session.edit_target_name);
    call_api_function(Function::activate_panel, session.edit_target_name);
    return false;
}

// Takes the session over to the copy just written. Either the toolbar's or the panel's name
// follows the edit target's, so the same steps serve both; the panel is then loaded and displayed
// under the new name.
void continue_under_name(Name name) {
    call_api_function(Function::clear_window);
    session.edit_target_name = name;
    (session.editing_toolbar() ? session.toolbar_name : session.edited_panel_name) = name;
    focus_edit_window();
    load_edit_panel();
    display_editor_window();
}

// The edit target, with the definition in `session.panel`.
bool write_edited_panel(Name name) {
    // The design settings must be in the definition while it is written. Afterwards the editing
    // defaults return, also when the write has failed, except after a successful renaming, where
    // the panel is loaded anew instead.
    apply_panel_design_settings();
    set_edit_panel_def();
    const bool renamed = name != session.edit_target_name;
    const bool written = renamed ? write_under_new_name(name) : write_to_user_file(Function::write_panel);
    if (written && renamed) {
        continue_under_name(name);
    } else {
        reset_panel_editing_defaults();
        set_edit_panel_def();
    }
    if (!written) return false;
    panel_was_written = true;
    // Raised but not cleared here: that this panel is no container says nothing about the others
    // in the file.
    if (session.panel[panel_def::container]) container_panels_present = true;
    return true;
}

// Reads the definition back at the end, so that `session.panel` matches the new layout when
// write_edited_panel sets it.
void lay_out_program_data(int32_t first_offset, int32_t first_number, LayoutPools& pools) {
    call_api_function(Function::activate_panel, session.edit_target_name);
    layout_program_offsets(first_offset, &pools);
    layout_program_numbers(first_number, &pools);
    read_edit_panel_def(session.edit_target_name);
}

// Its fields follow the panel's in the program's data.
bool write_edited_toolbar(Name name, LayoutPools& pools) {
    // Both must be taken before the switch, while the panel is still the edit target. Offsets
    // begin at 0 and numbers at 1, so after a panel of length 120 with 10 numbers the toolbar
    // begins at offset 120 with number 11. The switch back is made whether or not the write
    // succeeded.
    const int32_t panel_length = panel_program_length();
    const int32_t panel_count = panel_program_count();
    switch_edit_target(EditTarget::toolbar, true);
    lay_out_program_data(panel_length, panel_count + 1, pools);
    const bool written = write_edited_panel(name);
    switch_edit_target(EditTarget::panel, true);
    return written;
}

// The panel comes last: it must not name a record that could not be written.
bool write_records(const RecordNames& names) {
    if (names.menu.given() && !write_edited_menu(names.menu)) return false;
    focus_edit_window();
    // The toolbar's layout goes on with the same pools that the panel's has used, so they must not
    // be made anew in between.
    LayoutPools pools = pools_asked_for_by(loaded_panel(session.edit_target_name));
    lay_out_program_data(0, 1, pools);
    if (names.toolbar.given()) {
        if (!write_edited_toolbar(names.toolbar, pools)) return false;
        session.panel.set(panel_def::toolbar_name, names.toolbar);
    }
    return write_edited_panel(names.panel);
}

std::optional<Name> name_to_save_under(SaveKind kind) {
    // The scope ends with this condition. It only establishes that there is a user's file; each
    // write opens a scope of its own.
    if (!UserFileScope{kind == SaveKind::save_as ? FilePurpose::save_as : FilePurpose::open}) return std::nullopt;
    const Name name = session.edited_panel_name;
    if (kind == SaveKind::save_as || name == unnamed_panel) return ask_new_panel_name();
    // The user has changed files, or the record could not be read: it is not what is on the screen.
    if (!is_stored_here() && !user_lets_replace(name)) return std::nullopt;
    return name;
}

void show_saved_panel(Name former, bool is_new_in_file) {
    const Name name = session.edited_panel_name;
    // Saving A as B marks A as changed and B as opened. The entry of the unnamed panel is deleted
    // instead, and a save under the same name in the same file leaves the list alone.
    if (former != name)
        update_panel_list_entry(former, former == unnamed_panel ? PanelEntry::deleted : PanelEntry::changed);
    if (former != name || is_new_in_file) update_panel_list_entry(name, PanelEntry::opened);
    if (session.current_item == item::panel) refresh_property_list();
    refresh_panel_header();
}

// As the messages name it.
std::optional<std::string> container_of_edited_panel() {
    // Spares the scan while no container panel is known of.
    if (!container_panels_present) return std::nullopt;
    const std::optional<Name> container = scan_flagged_panels(session.edited_panel_name);
    if (!container) return std::nullopt;
    return std::string{trimmed(container->text())};
}

// Without a record it only makes sure that there is a user's file to delete from.
bool delete_from_user_file(std::optional<Name> record) {
    const UserFileScope file;
    if (!file) return false;
    // A record that the file does not hold counts as deleted, so the caller goes on.
    if (!record || !record_exists(*record) || call_api_function(Function::delete_record, *record) == rc::ok)
        return true;
    show_editor_message("File cannot be written - nothing was deleted", "Delete panel", MessageIcon::stop);
    return false;
}

void offer_to_delete(Name record, Name unnamed, std::string_view question, std::string_view title) {
    // The result is not needed: a failure has shown its own message, and the panel's own deletion
    // is already settled.
    if (record.given() && record != unnamed && user_agrees(question, title, MessageButtons::yes_no_default_no))
        delete_from_user_file(record);
}

} // namespace

// With an empty `home_file`, the next plain save under a name that the file already has asks
// before replacing it.
void note_panel_origin(bool stored) { home_file = stored ? session.user_file_name : ""; }

bool save_panel(SaveKind kind) {
    poll_input_release();
    switch_edit_target(EditTarget::panel, true);
    // Kept because a save under a new name changes `session.edited_panel_name`, and the panel list
    // needs both names.
    const Name former = session.edited_panel_name;
    const std::optional<Name> name = name_to_save_under(kind);
    activate_edit_window();
    if (!name) return false;

    read_edit_panel_def(former);
    // Must be asked before writing, since afterwards the record exists in either case.
    const bool is_new_in_file = !record_exists(*name);
    const std::optional<RecordNames> names = names_for(*name, kind);
    if (!names || !write_records(*names)) {
        show_editor_message(names ? "File cannot be written - the panel has not been saved"
                                  : "No menu or toolbar number is free - the panel has not been saved",
                            "Save", MessageIcon::stop);
        return false;
    }
    note_panel_origin(true);
    show_saved_panel(former, is_new_in_file);
    take_undo_snapshot();
    session.modified = false;

    const std::optional<std::string> container = container_of_edited_panel();
    if (container)
        show_editor_message("Please also regenerate container panel - " + *container, "Save", MessageIcon::stop);
    // False here although the panel is saved. As `modified` is already false, the user's next
    // attempt to leave passes ask_save_work without a question.
    return !container;
}

bool ask_save_work() {
    poll_input_release();
    if (!session.modified) return true;
    const MessageReply reply = show_editor_message("Do you wish to save your work?", "Exit current panel",
                                                   MessageIcon::question, MessageButtons::yes_no, Cancel::offered);
    // No gives up the changes, Yes depends on the save, and a cancelled question keeps the user
    // with the panel.
    return reply == MessageReply::no || (reply == MessageReply::yes && save_panel(SaveKind::save));
}

void delete_panel_command() {
    if (!user_agrees("Are you sure?", "Delete panel", MessageButtons::yes_no_default_no)) return;
    const Name name = session.edited_panel_name;
    // An unnamed panel has no record, so only the presence of a user's file is checked before the
    // editor is cleared.
    if (!delete_from_user_file(name != unnamed_panel ? std::optional{name} : std::nullopt)) return;
    // The definition is still needed after the record is gone: it tells whether there is a menu,
    // and names the toolbar.
    read_edit_panel_def(name);
    if (session.panel[panel_def::menu_rows] != 0)
        offer_to_delete(session.menu[menu_def::name], unnamed_menu,
                        "Would you also like to delete the menu for this panel?", "Delete menu");
    offer_to_delete(session.panel[panel_def::toolbar_name], unnamed_toolbar,
                    "Would you also like to delete the toolbar for this panel?", "Delete toolbar");
    update_panel_list_entry(name, PanelEntry::deleted);
    open_panel_for_edit(OpenKind::new_panel);
}

bool container_exit_check() {
    // Answering No leaves `panel_was_written` set, so the question returns at the next attempt.
    if (panel_was_written && container_panels_present &&
        !user_agrees("Did you regenerate main container panels as needed?", "Exit panel file with container panels"))
        return false;
    panel_was_written = false;
    return true;
}

void generate_command() {
    // Checked before a template is asked for, so that a subpanel never gets as far as generating.
    if (const std::optional<std::string> container = container_of_edited_panel()) {
        show_editor_message("Please generate container panel - " + *container + " - rather than this subpanel",
                            "Generate", MessageIcon::stop);
    } else if (generator::ask_template_name()) {
        generator::generate_code();
    }
}

} // namespace wyn::editor
