/*
 * Drives the editor's import command through its menu, the file dialog and the message boxes, then
 * compares the records in the panel file with those that the copy file carried. The user's actions
 * are queued first and carried out once edit or call_editor runs the editor, so results can be
 * looked at only after that call. RoundTrip also has the editor generate the copy file that it
 * imports.
 */
#include "core/menus/menu_record.h"
#include "core/panel_file/open_files.h"
#include "tests/core/panels/stored_image.h"
#include "tests/generator/import/copy_file_text.h"
#include "tests/support/editor_test.h"

#include <dlgs.h>

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;

class Import : public EditorTest {
protected:
    // In the common dialog.
    static User& names_file(const std::string& name) {
        // The path is captured as a copy because the action runs later, when name may be gone. The
        // dialog's name field is edt1 or cmb13 depending on its style; setting the text of a
        // control that is not there does nothing.
        return user().does([path = test_folder() + '\\' + name] {
            for (const int box : {edt1, cmb13}) SetDlgItemTextA(open_dialog(), box, path.c_str());
            answer_box(open_dialog(), IDOK);
        });
    }
    static User& imports(const std::string& name) {
        chooses(menu_id::import);
        return names_file(name);
    }
    static User& is_told_of_success() { return user().answers_box("Copy file imported", IDOK, "Import copy file"); }

    // Which closes its files.
    void leave_editor() {
        call_block().set(editor_call::end_session, YesNo::yes);
        call_editor();
    }

    using Records = std::map<std::string, std::vector<uint8_t>>;
    // Walks the index from an empty key, each step going on from the key before. Keys keep their
    // padding to eight characters, so a test has to look for "MAIN" with four blanks behind it.
    static Records records_of(const std::string& name) {
        const auto file = PanelFile::open(File::open(test_folder() + '\\' + name, {.shared = true}), {.shared = true});
        Records records;
        for (auto next = file->next({}, 0); next; next = file->next(next->key, 0))
            records[std::string{next->key.text()}] = file->read(next->key);
        return records;
    }
};

TEST_F(Import, WritesTheRecordsAsTheyAreEvenOverThePanelBeingEdited) {
    const std::vector<uint8_t> image = StoredImage{}.current_form();
    const std::vector<uint8_t> menu = empty_menu_record();
    // Half of this record stands between two whole ones. Success is still reported, but CUT must
    // not be among the records written.
    const std::string whole = carried("PANEL", "CUT", image);
    write_file("three.cpy", carried("PANEL", "MAIN", image) + whole.substr(0, whole.size() / 2) + "\r\n" +
                                carried("MENU", "ITSMENU", menu));
    panel().entry("QTY");
    imports("three.cpy");
    is_told_of_success();
    edit();
    leave_editor();
    EXPECT_EQ(records_of(user_file), (Records{{"ITSMENU ", menu}, {"MAIN    ", image}}));
}

TEST_F(Import, ClaimsNoSuccessForADamagedOrUnreadableFile) {
    write_file("bad.cpy", carried("PANEL", "MAIN", damages[3].applied_to(StoredImage{}.current_form())));
    panel().entry("QTY");
    imports("bad.cpy");
    // Has to stay open until edit returns, since the queued import tries to open the file only
    // then.
    const File in_use = File::create("busy.cpy");
    imports("busy.cpy").answers_box("File cannot be opened");
    edit();
    EXPECT_TRUE(field_named(stored_panel(), "QTY"));
}

TEST_F(Import, AsksForAPanelFileWhenTheEditorHasNone) {
    const std::vector<uint8_t> image = StoredImage{}.older_form();
    write_file("one.cpy", carried("PANEL", "OLD", image));
    // Cancelling the dialog gives up the first import. The second one asks again, and this time a
    // new file is named and created.
    imports("one.cpy").answers_box("Please open or create a panel file").does([] {
        answer_box(open_dialog(), IDCANCEL);
    });
    imports("one.cpy").answers_box("Please open or create a panel file");
    names_file("new.pan").answers_box("create it?", IDYES);
    is_told_of_success();
    chooses(menu_id::exit);
    call_editor();
    EXPECT_EQ(records_of("new.pan"), (Records{{"OLD     ", image}}));
}

// The parameter is the number of fields.
class RoundTrip : public Import, public testing::WithParamInterface<int> {};

TEST_P(RoundTrip, AGeneratedCopyFileBringsBackThePanelItsMenuAndItsToolbar) {
    MenuBuilder menu{"ITSMENU"};
    store(menu.submenu(10, "~File").option(11, "~Save", key::ctrl_s).separator().option(12, "E~xit").end());
    PanelBuilder toolbar{"$tbar001"};
    toolbar.size(60, 2).button("Save", key::f2).at(0, 1);
    store(toolbar);
    panel().title("Orders").menu("ITSMENU").with(panel_def::toolbar_name, toolbar.name()).label("Quantity").at(0, 1);
    // Ten fields go on a row, six columns apart for a size of five: number 23 lands at row 3,
    // column 19.
    for (int number = 0; number < GetParam(); ++number)
        panel()
            .custom("ITEM-" + std::to_string(number))
            .at(1 + number / 10, 1 + number % 10 * 6)
            .size(5)
            .picture("ZZ9");

    // Generating lays the program's data out anew, so the panel is saved afterwards.
    chooses(menu_id::generate).presses(enter);
    chooses(menu_id::save);
    // The import has to go to another file, so that user_file keeps the saved originals for the
    // comparison.
    chooses(menu_id::new_file);
    names_file("empty.pan");
    imports("MAIN.cpy");
    is_told_of_success();
    edit();
    leave_editor();

    const Records saved = records_of(user_file);
    const Records imported = records_of("empty.pan");
    ASSERT_EQ(imported.size(), 3U);
    for (const auto& [name, bytes] : imported) EXPECT_TRUE(bytes == saved.at(name)) << name;
    // Makes sure that the parameters lie on both sides of 65536 bytes: 3 fields stay below it and
    // 450 go beyond.
    EXPECT_EQ(imported.at("MAIN    ").size() > 0x10000, GetParam() > 400);
}

INSTANTIATE_TEST_SUITE_P(Import, RoundTrip, testing::Values(3, 450));

} // namespace
} // namespace wyn::test
