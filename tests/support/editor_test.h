// The fixture for tests that drive the panel editor as its user does.
//     panel().entry("QTY").at(2, 4);                      // "MAIN", stored in user.pan before the editor starts
//     user().clicks(in_editor(2, 5)).presses(del);
//     chooses(editor::menu_id::save);
//     edit();                                             // returns when the user has no steps left
//     EXPECT_FALSE(field_named(stored_panel(), "QTY"));
#pragma once

#include "core/panels/panel.h"
#include "editor/session/editor_state.h"
#include "tests/support/library_test.h"
#include "wyn/records/editor_call.h"

namespace wyn::test {

class EditorTest : public LibraryTest {
protected:
    static constexpr char user_file[] = "user.pan";

    EditorTest();
    ~EditorTest() override;

    // Runs the editor on `panel()` until the user's steps are taken. The session stays open; a further call goes on.
    void edit();
    // The same, on a new panel; the user's file is empty but for what the test has stored.
    void edit_new_panel();
    // Function code 65 with `call_block()` as it stands: it returns only when the editor does.
    ReturnCode call_editor();
    RecordBuffer& call_block() { return call_block_; }

    // Puts a further panel or a menu into the user's file, before the editor starts.
    void store(PanelBuilder& other);
    void store(const MenuBuilder& menu);
    // Or whatever `write` puts there, while the user's file is open for writing.
    void store_in_user_file(const std::function<ReturnCode()>& write);
    // Stores `page` and makes `panel()` a container whose subpanel field INNER shows it.
    FieldBuilder& contain(PanelBuilder& page);

    // Steps of the user's.
    static User& chooses(int menu_id);
    static User& clicks_tool(KeyCode tool);
    static User& takes_screenshot(const std::string& path);

    // The middle of a cell of the panel or toolbar being edited.
    static Place in_editor(int row, int col);
    // A field of one of the editor's own panels, by its name or id; occurrences count the rows on the screen.
    static Place on_field(Name panel_name, std::string_view field, int occurrence = 1);
    static Place on_field(Name panel_name, int id, int occurrence = 1);
    static HWND editor_window(Name window);

    // As it is in the edit window.
    static Panel edited_panel();
    // Of a panel, by name; no field when there is none.
    static Field field_named(const Panel& panel, std::string_view name);
    // As it is in the user's file; no panel when there is none.
    static Panel stored_panel(Name name = "MAIN");

private:
    RecordBuffer call_block_{editor_call::layout};
};

} // namespace wyn::test
