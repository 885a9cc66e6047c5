/*
 * Edits the panel's menu as lines of text in a dialog. The lines are loaded from `session.menu`
 * into the dialog's own record, changed there key by key, and saved back only when the user ends
 * with Enter. A panel without a menu first gets an empty one, which is written to its definition
 * before the dialog opens. The panel's row count decides this, so callers set it beforehand or let
 * it be read from the panel.
 */
#include "editor/menus/menu_editor.h"

#include "core/text/numbers.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/undo.h"
#include "editor/items/current_item.h"
#include "editor/keys/key_capture.h"
#include "editor/menus/menu_lines.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/window_def.h"

namespace wyn::editor {
namespace {

class MenuDialog {
public:
    explicit MenuDialog(const RecordBuffer& menu) { load_menu_lines(lines(), menu); }

    // A view into the dialog's record, not a copy: what is written here is what the dialog shows
    // next.
    Bytes lines() const { return slice(dialog_.data().part(Part::fixed), 0, menu_data_length); }

    void suggest_first_lines() const {
        const auto suggest = [&](size_t number, std::string_view text, std::string_view id) {
            menu_line_at(lines(), number).set(menu_line::text, text);
            menu_line_at(lines(), number).set(menu_line::id, id);
        };
        suggest(0, "~File", "001");
        // The leading "=" puts this line one level below "~File", so that saving makes the first
        // option a submenu that owns the second.
        suggest(1, "=~Open", "021");
    }

    // Until Escape, or Enter outside the lines. Enter in a line only moves the cursor on, and the panel is shown
    // again after the other keys, which change the lines.
    KeyCode run() {
        KeyCode pressed = dialog_.converse();
        while (pressed != key::escape) {
            if (pressed == key::enter && input()[converse_data::next_occurs] == 0) break;
            act_on_line(pressed);
            pressed = pressed == key::enter ? dialog_.take_input() : dialog_.converse();
        }
        dialog_.close();
        return pressed;
    }

private:
    const RecordBuffer& input() const { return dialog_.record(); }
    // The dialog counts lines from 1, the array from 0.
    size_t line_number() const { return as_size(input()[converse_data::last_occurs] - 1); }
    RecordView line() const { return menu_line_at(lines(), line_number()); }
    Bytes lines_from_here() const { return slice(lines(), line_number() * menu_line::length); }

    void go_to_next_line() const {
        // On the last line the cursor stays where it is.
        if (as_size(input()[converse_data::next_occurs]) >= menu_line::count) return;
        input().set(converse_data::next_fld_id, menu_line::text_field_id);
        input().add(converse_data::next_occurs, 1);
    }

    void act_on_line(KeyCode pressed) const {
        switch (pressed) {
        case key::enter: go_to_next_line(); break;
        case key::f2: insert_line(); break;
        // Deletes the line: the ones after it move up over it, and blanks fill the end.
        case key::f3: copy_padded(lines_from_here(), as_text(slice(lines_from_here(), menu_line::length))); break;
        case key::f4: capture_accelerator(); break;
        case key::f5: line().set(menu_line::mark, line()[menu_line::mark] == "x" ? " " : "x"); break;
        default: break;
        }
    }

    void insert_line() const {
        // Moves this line and those after it down by one. The last line has no place to go and is
        // lost.
        copy_bytes(slice(lines_from_here(), menu_line::length), lines_from_here());
        fill_bytes(line().part(Part::fixed), ' ');
    }

    void capture_accelerator() const {
        if (input()[converse_data::last_fld_id] != menu_line::accelerator_field_id) return;
        edit_key_code(dialog_, line().bytes(menu_line::accelerator));
        // No key is shown as an empty field and not as a number, just as when the lines are
        // loaded.
        if (parse_digits(line()[menu_line::accelerator]) == key::none) line().set(menu_line::accelerator, "");
    }

    Dialog dialog_{menu_dialog, menu_field_length};
};

KeyCode edit_menu_lines() {
    poll_input_release();
    MenuDialog dialog{session.menu};
    // The suggestion goes into the dialog only, so Escape leaves the menu without options.
    if (session.menu[menu_def::option_cnt] == 0) dialog.suggest_first_lines();

    const KeyCode ending = dialog.run();
    if (ending == key::enter) save_menu_lines(dialog.lines(), session.menu);
    activate_edit_window();
    poll_input_capture();
    return ending;
}

void give_panel_a_menu() {
    init_menu_def();
    activate_edit_window();
    // Read only now, with the edit window active, so that the write below changes nothing but the
    // menu's rows and name. It also replaces the 0 that the menu list may have put into the
    // buffer.
    read_edit_panel_def();
    session.panel.set(panel_def::menu_rows, window_def::has_menu);
    session.panel.set(panel_def::menu_name, unnamed_menu);
    set_edit_panel_def();
    take_undo_snapshot();
}

} // namespace

void init_menu_def() {
    constexpr int text_length = 20;
    session.menu = RecordBuffer{menu_def::layout};
    session.menu.resize(Part::variable, 0);
    // The options have no room for names yet, as the whole option text length is the text's.
    // Saving lines works out both widths anew.
    session.menu.set(menu_def::optv_len, text_length);
    session.menu.set(menu_def::text_len, text_length);
    session.menu.set(menu_def::name, unnamed_menu);
}

KeyCode open_menu_editor(MenuEditorCaller caller) {
    // The menu list says through the buffer whether it wants a new menu.
    if (caller == MenuEditorCaller::command) read_edit_panel_def();
    if (session.panel[panel_def::menu_rows] == 0) {
        // Escape does not take this menu away again; the menu list restores the former one itself.
        give_panel_a_menu();
        if (caller == MenuEditorCaller::command && session.current_item == item::panel) refresh_property_list();
    }
    const KeyCode ending = edit_menu_lines();
    session.converse.set(converse_data::cursor_row, 0);
    session.converse.set(converse_data::cursor_col, 0);
    return ending;
}

} // namespace wyn::editor
