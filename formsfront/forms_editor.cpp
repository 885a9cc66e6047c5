/*
 * Runs the library's panel editor and adds a page set-up and a test print to it. A first call
 * opens the panel without running the editor; a loop then calls the editor again and again, and
 * carries out what each call reports, until the exit command comes back. The prefix is set before
 * anything else, and the session is ended even when the editor could not be opened.
 */
#include "formsfront/forms_editor.h"

#include "formsfront/call_blocks.h"
#include "formsfront/chosen_printer.h"
#include "formsfront/design_form.h"
#include "formsfront/error_box.h"
#include "formsfront/library_calls.h"
#include "formsfront/page_setup.h"
#include "formsfront/test_print.h"
#include "wyn/key_codes.h"
#include "wyn/records/editor_call.h"
#include "wyn/records/window_def.h"

#include <string>

namespace wyn::forms {
namespace {

// Of the editor's main menu.
namespace command {
constexpr int16_t open_panel = 21, new_panel = 22, exit = 28, delete_panel = 29, page_setup = 31, test_print = 32;
}
constexpr KeyCode page_setup_tool = 600;
constexpr KeyCode test_print_tool = 601;

using TakeoverList = std::array<int16_t, 5>;
constexpr TakeoverList own_keys{page_setup_tool, test_print_tool};
// run_first is added only in this list. carry_out compares the returned id with the plain number,
// 22 for a new panel and 21 for an opened one.
constexpr TakeoverList own_commands{command::page_setup, command::test_print,
                                    command::new_panel + editor_call::run_first,
                                    command::open_panel + editor_call::run_first};
constexpr size_t file_name_length = 80;

// The variable items get their room before anything is stored in them: 10 bytes for each list,
// which is five int16_t, and 80 for the file name.
RecordBuffer empty_call_block() {
    RecordBuffer block{editor_call::layout};
    block.resize(editor_call::key_list, sizeof(TakeoverList));
    block.resize(editor_call::menu_list, sizeof(TakeoverList));
    block.resize(editor_call::file_name, file_name_length);
    return block;
}

// An editor that could not start has told the user so itself.
bool call_editor_checked(const RecordBuffer& block) {
    const ReturnCode result = call(Function::edit_panels, block);
    if (result == rc::not_found) ask_ok_cancel("Wrong DLL");
    return result == rc::ok;
}

bool open_editor(std::string_view panel_file, Name panel) {
    const RecordBuffer block = empty_call_block();
    block.set(editor_call::run, YesNo::no);
    block.set(editor_call::panel_name, panel);
    copy_bytes(block.bytes(editor_call::file_name), as_bytes(panel_file));
    return call_editor_checked(block);
}

void rename_main_window() {
    if (!window_definition("$mainwin")) return;
    const RecordBuffer& window = window_block();
    const std::string_view old_title = window[window_def::title];
    // Keeps the old title from " - " onwards, so "Editor - A" gives a title that ends in " - A".
    // The new title is a string of its own because old_title views the bytes that copy_padded
    // overwrites.
    const std::string title = "COBOL Vellisant" + std::string{slice(old_title, old_title.find(" - "))};
    copy_padded(window.bytes(window_def::title), title, 0);
    call(Function::set_window_def, window);
}

void set_editor_commands(const RecordBuffer& block) {
    store<TakeoverList>(block.bytes(editor_call::key_list), 0, own_keys);
    store<TakeoverList>(block.bytes(editor_call::menu_list), 0, own_commands);
}

// The menu id counts only while the key is key::menu; with another key it is ignored. The two
// tools arrive as keys of their own.
void carry_out(KeyCode pressed, int menu_id) {
    const auto chosen = [&](int id) { return pressed == key::menu && menu_id == id; };
    if (chosen(command::page_setup) || pressed == page_setup_tool) return converse_page_setup();
    if (chosen(command::test_print) || pressed == test_print_tool) return print_test_page();

    // A new form and the one left after a deletion get the look of paper. An opened panel keeps
    // its own look and gets only the outline, which needs a printer context.
    const bool form_is_new = chosen(command::new_panel) || chosen(command::delete_panel);
    if (form_is_new) reload_design_panel();
    if ((form_is_new || chosen(command::open_panel)) && printer.context) show_page_outline(printer.context);
}

void run_until_exit() {
    const RecordBuffer block = empty_call_block();
    set_editor_commands(block);
    // One block serves all rounds, and the test reads what the previous call left in it. After
    // exit, carry_out still runs once with id 28, matches nothing, and the loop then ends without
    // another call.
    while (block[editor_call::menu_id] != command::exit && call_editor_checked(block))
        carry_out(block[editor_call::key], block[editor_call::menu_id]);
}

void end_forms_editor() {
    keep_printer_context(nullptr);
    call(Function::end_session);
}

} // namespace

void run_forms_editor(std::string_view panel_file, Name panel) {
    // The length is given because the zero byte belongs to the name; without it the view would
    // stop after three letters.
    call_named(Function::set_prefix, std::string_view{"DLK\0", 4});
    if (open_editor(panel_file, panel)) {
        reload_design_panel();
        rename_main_window();
        run_until_exit();
    }
    end_forms_editor();
}

} // namespace wyn::forms

// Since it is noexcept, an exception from the editor ends the process instead of passing into the
// caller through the C interface.
int32_t DLKW() noexcept {
    wyn::forms::run_forms_editor();
    return 0;
}
