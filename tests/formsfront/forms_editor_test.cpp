// The front end and the print engine are linked in, so that they call the test's own library. The last test runs
// the real DLLs.
#include "core/panels/panel_store.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "fields/records/field_text.h"
#include "formsfront/forms_editor.h"
#include "formsfront/page_setup_panel.h"
#include "tests/controls/images/test_bitmaps.h"
#include "tests/support/editor_test.h"
#include "tests/support/printer.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;
namespace dialog = forms::page_setup_panel;

constexpr int outline_id = 999;

class FormsEditor : public EditorTest {
protected:
    FormsEditor() {
        set_environment("DLKDBG", "0");
        panel().label(R"(\25%Marker\0a)").at(0, 1).with(static_def::escape_sequence);
    }

    void run() {
        store(panel());
        chooses(menu_id::exit);
        forms::run_forms_editor(user_file, panel().name());
    }

    static User& answers_print_dialog(int button) {
        return user().clicks(on_field(dialog::name, "Printer...")).does([=] { answer_box(open_dialog(), button); });
    }

    static Place ok_button() { return on_field(dialog::name, "OK"); }
    static HWND in_dialog(int id) {
        return reinterpret_cast<HWND>(loaded_panel(dialog::name).field(id)[field_def::handle]);
    }
    static std::string shown(int field_id) { return text_of(in_dialog(field_id)); }
    static bool is_on(int field_id) { return SendMessageA(in_dialog(field_id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    static bool printed(std::string_view text) {
        return read_file(PostScriptPrinter::output).find(text) != std::string::npos;
    }
};

TEST_F(FormsEditor, ShowsTheFormAsPaperUnderItsOwnTitleAndEndsTheSession) {
    const std::string description(60, 'd');
    panel().with(panel_def::description, description).with(panel_def::help_keyword, "invoices");
    user().does([&] {
        const std::string title = text_of(editor_window(editor::window_name::main));
        EXPECT_TRUE(title.starts_with("COBOL Vellisant - ") && title.find(user_file) != title.npos) << title;
        EXPECT_FALSE(edited_panel()[panel_def::use_3d_effects]);
        EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::colr], colr::window);
        EXPECT_EQ(edited_panel()[panel_def::description], description);
        EXPECT_EQ(edited_panel()[panel_def::help_keyword], "invoices");
    });
    chooses(menu_id::new_panel).does([] { EXPECT_FALSE(edited_panel()[panel_def::use_3d_effects]); });
    run();
    EXPECT_TRUE(all_windows().empty());

    user().waits_until([] { return editor::session.edit_session_open; });
    chooses(menu_id::exit);
    EXPECT_EQ(DLKW(), 0) << "a second call runs the editor again";
}

TEST_F(FormsEditor, PageSetupFitsTheFormToThePageOfTheChosenPrinter) {
    const PostScriptPrinter printer;
    const auto has_outline = [] { return static_cast<bool>(edited_panel().group(outline_id)); };
    chooses(menu_id::page_setup);
    answers_print_dialog(IDCANCEL).does([] { EXPECT_EQ(shown(dialog::paper_width), "0"); }).clicks(ok_button());
    user().does([&] { EXPECT_FALSE(has_outline()) << "there is no printer yet"; });

    clicks_tool(600);
    answers_print_dialog(IDOK).does([] {
        EXPECT_EQ(shown(dialog::printer_name), "Test PostScript");
        EXPECT_EQ(shown(dialog::paper_width) + " by " + shown(dialog::paper_height), "197 by 284");
        EXPECT_TRUE(is_on(dialog::portrait) && !is_on(dialog::landscape));
    });
    user().does([] { save_screenshot(editor_window(dialog::name), "forms-dlg.bmp"); }); // TMP
    user().presses(escape).does([&] { EXPECT_FALSE(has_outline()); });

    for (int round = 0; round < 2; ++round) {
        chooses(menu_id::page_setup).clicks(ok_button()).does([] {
            const Panel form = edited_panel(); // 2329 by 3358 dots of 1/300 inch, in cells of 8 by 16
            EXPECT_EQ((std::array{form[panel_def::width], form[panel_def::height], form[panel_def::tot_width],
                                  form[panel_def::tot_height], form.group(outline_id)[group_def::width],
                                  form.group(outline_id)[group_def::height]}),
                      (std::array<int16_t, 6>{93, 67, 103, 72, 930, 670}));
            EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::tot_height], 72);
        });
    }
    user().does([] { save_screenshot(editor_window("$mainwin"), "forms-main.bmp"); }); // TMP
    chooses(menu_id::new_panel).does([&] { EXPECT_TRUE(has_outline()); });
    run();
}

TEST_F(FormsEditor, EveryTestPrintIsAWholeJobOnTheChosenPrinter) {
    const PostScriptPrinter printer;
    write_file("logo.bmp", TestBitmap{16, 16}.file([](int x, int y) { return x < y ? 0x2060C0 : 0xE0A020; }));
    panel().label("Invoice").at(2, 4);
    panel().entry("NAME").at(4, 4).initial("Smith");
    panel().custom("TOTAL").at(4, 30).picture("ZZ9.99").initial("01250");
    panel().check_box("PAID", "Paid").at(6, 4);
    panel().radio_button("CASH", "Cash", "c").at(6, 30);
    panel().group().frame("Goods").at(9, 4).size(50, 6);
    panel()
        .add_field(ControlKind::image, "LOGO")
        .at(1, 60)
        .size(10, 4)
        .initial(std::string(image_value_start, ' ') + "logo.bmp    ");
    panel()
        .field("LOGO")
        .with(field_def::type, FieldType::bitmap)
        .with(field_def::spec_fmt, SpecialFormat::size_image_to_field);

    chooses(menu_id::page_setup);
    answers_print_dialog(IDOK).clicks(ok_button());
    for (int round = 0; round < 2; ++round) {
        (round == 0 ? chooses(menu_id::test_print) : clicks_tool(601)).does([] {
            for (const char* text : {"%%Marker\n", "%%Pages: 1", "%%EOF"}) EXPECT_TRUE(printed(text)) << text;
            CopyFileA(PostScriptPrinter::output, "forms-page.ps", FALSE); // TMP
            DeleteFileA(PostScriptPrinter::output);
            EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::cell_width], 8);
            EXPECT_TRUE(IsWindowVisible(editor_window(editor::panel_edit_window)));
        });
    }
    user().does([] { save_screenshot(editor_window("$mainwin"), "forms-main2.bmp"); }); // TMP
    run();
}

TEST_F(FormsEditor, ATestPrintWithoutAPrinterSaysNothing) {
    reserve_shared_services();
    chooses(menu_id::test_print);
    run();
}

TEST(FormsProgram, PrintsOnTheDefaultPrinterAndEnds) {
    const PostScriptPrinter printer;
    const Process program{'"' + build_folder() + "\\dlked.exe\""};
    HWND window = nullptr;
    ASSERT_TRUE(eventually([&] {
        for (HWND each : windows_in(nullptr))
            if (text_of(each).starts_with("COBOL Vellisant")) window = each;
        return window != nullptr;
    }));
    PostMessageA(window, WM_COMMAND, menu_id::test_print, 0);
    EXPECT_TRUE(eventually([] { return read_file(PostScriptPrinter::output).find("%%EOF") != std::string::npos; }));
    EXPECT_NE(read_file(PostScriptPrinter::output).find("%%Title: Vellisant Sample"), std::string::npos);
    PostMessageA(window, WM_COMMAND, menu_id::exit, 0);
    EXPECT_EQ(program.wait(), 0);
}

} // namespace
} // namespace wyn::test
