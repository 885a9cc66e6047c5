/*
 * Runs the panel editor inside the test process, with a registry branch and a panel file of the
 * test's own. The test queues the user's steps first; edit() then stores the panel if no session
 * is open, adds a last step that chooses the pause command, and calls the editor, which handles
 * the steps until that command makes it return. Places are functions that look up windows and
 * fields when a step runs, not when it is queued. Afterwards the result can be read from the edit
 * window or from the stored file.
 */
#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/panels/object_head.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "tests/support/editor_test.h"

namespace wyn::test {
namespace {

// The fixture takes this choice over to get the editor to return. It changes nothing, but ends a block selection.
constexpr int pause_command = editor::menu_id::introduction;
constexpr int owner_of_stored_panels = 998;

std::string registry_key() { return "Software\\WYN test " + std::to_string(GetCurrentProcessId()); }

// The editor's panels are loaded under the id of their window, so the window is found by name
// first.
Panel panel_in_window(Name name) { return Panel{find_loaded_object(name, find_window(name)[window_def::window_id])}; }

// Takes the scroll position off the cell, turns it into pixels and adds half the size. With cells
// 8 pixels wide, column 5, a displacement of 1 and a width of three cells, x is 4 * 8 + 24 / 2 =
// 44. A height of 0 counts as 16 pixels.
POINT middle_of(const Window& window, int row, int col, int width_tenths, int height_tenths) {
    const int cell_width = window[window_def::cell_width];
    const int cell_height = window[window_def::cell_height];
    const int height = height_tenths > 0 ? height_tenths * cell_height / tenths_per_cell : 16;
    return on_screen(
        reinterpret_cast<HWND>(window[window_def::handle]),
        {(col - window[window_def::hor_disp]) * cell_width + width_tenths * cell_width / tenths_per_cell / 2,
         (row - window[window_def::vert_disp]) * cell_height + height / 2});
}

POINT middle_of(const Field& base, int occurrence) {
    // Rows of a repeat are separate fields that share a base. A field outside a repeat may have
    // occurrence 0, which counts as 1 so that the default argument finds it.
    for (const Field& field : base.panel().fields())
        if (field.base() == base && std::max<int>(field[field_def::occurrence], 1) == occurrence)
            return middle_of(find_window(base.panel().owner_window_id()), field[field_def::row], field[field_def::col],
                             field[field_def::width], field[field_def::height]);
    ADD_FAILURE() << "the field is not on the screen";
    return {};
}

} // namespace

EditorTest::EditorTest() {
    // The editor's settings are this test's own.
    HKEY key = nullptr;
    // A process id can come round again, so a branch left behind by an earlier run is removed
    // first.
    RegDeleteTreeA(HKEY_CURRENT_USER, registry_key().c_str());
    RegCreateKeyA(HKEY_CURRENT_USER, registry_key().c_str(), &key);
    // From here on, whatever this process opens under HKEY_CURRENT_USER lands in the test's
    // branch. Windows keeps its own reference, so the handle can be closed at once.
    RegOverridePredefKey(HKEY_CURRENT_USER, key);
    RegCloseKey(key);
    // The logo waits for input too.
    user().waits_until([] { return editor::session.edit_session_open; });
}

EditorTest::~EditorTest() {
    // The mapping is undone first; otherwise the path below would be looked up inside the test's
    // own branch and the real one would stay.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, registry_key().c_str());
}

void EditorTest::store_in_user_file(const std::function<ReturnCode()>& write) {
    // Opening an existing file keeps what earlier calls stored in it. If this fails, ASSERT_EQ
    // leaves this function alone: `write` is not run, but the calling test goes on.
    ASSERT_EQ(file_exists(user_file) ? open_file(user_file, FileMode::write) : create_file(user_file), rc::ok);
    EXPECT_EQ(write(), rc::ok);
    call(Function::close_file);
}

void EditorTest::store(PanelBuilder& other) {
    store_in_user_file([&] { return other.write(); });
}

void EditorTest::store(const MenuBuilder& menu) {
    store_in_user_file([&] { return menu.write(); });
}

// Returns the subpanel field, so the caller can go on to place it. The page must be fully
// described by now, since it is written to the file here.
FieldBuilder& EditorTest::contain(PanelBuilder& page) {
    store(page);
    panel().with(panel_def::container);
    return panel().add_field(ControlKind::subpanel, "INNER").initial(page.name().text()).with(field_def::max_len, 8);
}

ReturnCode EditorTest::call_editor() {
    const ReturnCode result = call(Function::edit_panels, call_block_);
    user().lets_go();
    return result;
}

// In an open session nothing is stored again and the block names no panel, so the call just goes
// on with the steps queued since the last one.
void EditorTest::edit() {
    if (!editor::session.edit_session_open) {
        store(panel());
        call_block_.set(editor_call::panel_name, panel().name());
    }
    edit_new_panel();
}

void EditorTest::edit_new_panel() {
    if (!editor::session.edit_session_open) {
        // Writes nothing, but makes sure that the file exists even if the test has stored no panel
        // or menu.
        store_in_user_file([] { return rc::ok; });
        call_block_.assign(editor_call::file_name, user_file);
    }
    const std::string choices{call_block_[editor_call::menu_list]};
    // The pause command joins the choices for this one call; the test's own list is put back
    // below, so repeated calls do not pile up copies.
    call_block_.assign(editor_call::menu_list, choices + words({pause_command}));
    chooses(pause_command);
    EXPECT_EQ(call_editor(), rc::ok);

    call_block_.assign(editor_call::menu_list, choices);
    // Names that are left in the block would be opened again.
    call_block_.set(editor_call::panel_name, Name{});
    call_block_.set(editor_call::file_name, "");
}

User& EditorTest::chooses(int menu_id) {
    // Posted, not sent, so the step ends before the editor acts on the command.
    return user().does([=] { PostMessageA(editor_window(editor::window_name::main), WM_COMMAND, menu_id, 0); });
}

User& EditorTest::clicks_tool(KeyCode tool) {
    return user().clicks(on_field(editor::window_name::main, "TOOL-" + std::to_string(tool)));
}

User& EditorTest::takes_screenshot(const std::string& path) {
    return user().does([=] { save_screenshot(GetActiveWindow(), path); });
}

Place EditorTest::in_editor(int row, int col) {
    return [=] {
        return middle_of(find_window(editor::session.edit_window_name), row, col, tenths_per_cell, tenths_per_cell);
    };
}

Place EditorTest::on_field(Name panel_name, std::string_view field, int occurrence) {
    // The name is copied because the step runs later, when the caller's text may be gone:
    // clicks_tool passes a temporary string.
    return [=, name = std::string{field}] {
        return middle_of(field_named(panel_in_window(panel_name), name), occurrence);
    };
}

Place EditorTest::on_field(Name panel_name, int id, int occurrence) {
    return [=] { return middle_of(panel_in_window(panel_name).field(id), occurrence); };
}

HWND EditorTest::editor_window(Name window) { return reinterpret_cast<HWND>(find_window(window)[window_def::handle]); }

Panel EditorTest::edited_panel() {
    return Panel{find_loaded_object(editor::session.edited_panel_name, editor::session.panel_window_id)};
}

Field EditorTest::field_named(const Panel& panel, std::string_view name) {
    // Stored names are padded, so they are trimmed before the comparison.
    for (const Field& field : panel.fields())
        if (trimmed(field[field_def::name]) == name) return field;
    return {};
}

Panel EditorTest::stored_panel(Name name) {
    const auto open_file = find_open_file(user_file);
    // If the file is already open, that open file is used; otherwise it is opened just for this
    // reading.
    const auto file = open_file ? open_file : PanelFile::open(open_file_on_path(user_file), {});
    const std::vector<uint8_t> image = file ? file->read(name) : std::vector<uint8_t>{};
    // Under another name, so that the editor does not come across it.
    return image.empty() ? Panel{} : Panel::create(owner_of_stored_panels, "$stored", image);
}

} // namespace wyn::test
