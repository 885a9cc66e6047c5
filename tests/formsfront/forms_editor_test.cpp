// The front end and the print engine are linked in, so that they call the test's own library. The last test runs
// the real DLLs.
#include "core/panels/panel_store.h"
#include "core/window_table/window_table.h"
#include "editor/windows/editor_windows.h"
#include "fields/records/field_text.h"
#include "formsfront/chosen_printer.h"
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

// The id of the group that page setup adds to the form as the outline of the page; the tests look
// for it to see whether a page was applied.
constexpr int outline_id = 999;

// Runs the whole forms editor inside the test. A test first queues what the user does and what is
// to be checked at that moment, and run() then adds the exit and starts the editor, which works
// through the queue. Checks in does() therefore happen while the editor is open, and those after
// run() when it has ended.
class FormsEditor : public EditorTest {
protected:
    FormsEditor() {
        set_environment("DLKDBG", "0");
        // The escapes turn this label into "%%Marker" and a line end, a PostScript comment that
        // can be found again in the printed output.
        panel().label(R"(\25%Marker\0a)").at(0, 1).with(static_def::escape_sequence);
    }

    // To the editor, every tool of ours and the test print's menu option count as a change of the form.
    enum class Form { unchanged, changed };
    // Call it last, since steps queued after it would come too late for this session. The save
    // question must be announced exactly when the editor will ask it.
    void run(Form at_end) {
        store(panel());
        chooses(menu_id::exit);
        if (at_end == Form::changed) user().answers_box("save your work", IDNO);
        forms::run_forms_editor(user_file, panel().name());
    }

    static User& answers_print_dialog(int button) {
        // The button is captured by value because the step runs long after this function has
        // returned.
        return user().clicks(on_field(dialog::name, "Printer...")).does([=] { answer_box(open_dialog(), button); });
    }

    static Place ok_button() { return on_field(dialog::name, "OK"); }
    static HWND in_dialog(int id) {
        // The handle is read from the loaded panel at the moment of the call, so this belongs in a
        // step that runs while the dialog is open.
        return reinterpret_cast<HWND>(loaded_panel(dialog::name).field(id)[field_def::handle]);
    }
    static std::string shown(int field_id) { return text_of(in_dialog(field_id)); }
    static bool is_on(int field_id) { return SendMessageA(in_dialog(field_id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

TEST_F(FormsEditor, ShowsTheFormAsPaperUnderItsOwnTitleAndEndsTheSession) {
    const std::string description(60, 'd');
    panel().with(panel_def::description, description).with(panel_def::help_keyword, "invoices");
    // Capturing the locals by reference is sound because run() works off the queue before the test
    // body ends.
    user().does([&] {
        const std::string title = text_of(editor_window(editor::window_name::main));
        EXPECT_TRUE(title.starts_with("COBOL Vellisant - ") && title.find(user_file) != title.npos) << title;
        EXPECT_FALSE(edited_panel()[panel_def::use_3d_effects]);
        EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::colr], colr::window);
        EXPECT_EQ(edited_panel()[panel_def::description], description);
        EXPECT_EQ(edited_panel()[panel_def::help_keyword], "invoices");
    });
    chooses(menu_id::new_panel).does([] { EXPECT_FALSE(edited_panel()[panel_def::use_3d_effects]); });
    run(Form::unchanged);
    EXPECT_TRUE(all_windows().empty());

    // DLKW starts this session itself, without run(), so the exit has to wait until the editor has
    // opened it.
    user().waits_until([] { return editor::session.edit_session_open; });
    chooses(menu_id::exit);
    EXPECT_EQ(DLKW(), 0) << "a second call runs the editor again";
}

TEST_F(FormsEditor, PageSetupFitsTheFormToThePageOfTheChosenPrinter) {
    const PostScriptPrinter printer;
    const auto has_outline = [] { return static_cast<bool>(edited_panel().group(outline_id)); };
    chooses(menu_id::page_setup);
    // Cancelling the printer dialog leaves the page at size 0, and OK then adds no outline.
    answers_print_dialog(IDCANCEL).does([] { EXPECT_EQ(shown(dialog::paper_width), "0"); }).clicks(ok_button());
    user().does([&] { EXPECT_FALSE(has_outline()) << "there is no printer yet"; });

    // The tool opens the same dialog as the menu option, but also marks the form as changed, which
    // matters for the save question further down.
    clicks_tool(600);
    answers_print_dialog(IDOK).does([] {
        EXPECT_EQ(shown(dialog::printer_name), "Test PostScript");
        EXPECT_EQ(shown(dialog::paper_width) + " by " + shown(dialog::paper_height), "197 by 284");
        EXPECT_TRUE(is_on(dialog::portrait) && !is_on(dialog::landscape));
    });
    // Escape keeps the printer but does not apply its page to the form.
    user().presses(escape).does([&] { EXPECT_FALSE(has_outline()); });

    // It shows what it showed the last time.
    chooses(menu_id::page_setup).does([] {
        EXPECT_EQ(shown(dialog::printer_name), "Test PostScript");
        EXPECT_EQ(shown(dialog::paper_width), "197");
        // Posted rather than sent, so that this step returns before the dialog closes. Closing it
        // this way adds no outline either.
        PostMessageA(editor_window(dialog::name), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    user().does([&] { EXPECT_FALSE(find_window(dialog::name) || has_outline()); });

    // The second round finds an outline already there and must end with the same sizes, not with a
    // larger form.
    for (int round = 0; round < 2; ++round) {
        chooses(menu_id::page_setup).clicks(ok_button()).does([] {
            const Panel form = edited_panel(); // 2329 by 3358 dots of 1/300 inch, in cells of 8 by 16
            // At 96 pixels an inch the width is 2329 / 300 * 96 / 8 = 93 cells and the height 3358
            // / 300 * 96 / 16 = 67, fractions dropped. The total size adds 10 columns and 5 rows,
            // and the group counts in tenths of a cell, hence 930 and 670.
            EXPECT_EQ((std::array{form[panel_def::width], form[panel_def::height], form[panel_def::tot_width],
                                  form[panel_def::tot_height], form.group(outline_id)[group_def::width],
                                  form.group(outline_id)[group_def::height]}),
                      (std::array<int16_t, 6>{93, 67, 103, 72, 930, 670}));
            EXPECT_EQ(form.group(outline_id)[group_def::fld_ids.length()], 20) << "room for ten members";
            EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::tot_height], 72);
        });
    }
    // The question comes from the tool clicked above. The new form gets its outline on its own,
    // and as that is no change by the user, the exit asks nothing.
    chooses(menu_id::new_panel).answers_box("save your work", IDNO).does([&] { EXPECT_TRUE(has_outline()); });
    run(Form::unchanged);
}

TEST_F(FormsEditor, EveryTestPrintIsAWholeJobOnTheChosenPrinter) {
    const PostScriptPrinter printer;
    // A small two-coloured bitmap, split along its diagonal, gives the image field a real file to
    // print.
    write_file("logo.bmp", TestBitmap{16, 16}.file([](int x, int y) { return x < y ? 0x2060C0 : 0xE0A020; }));
    panel().label("Invoice").at(2, 4);
    panel().custom("NAME").at(4, 4).initial("Smith");
    panel().custom("TOTAL").at(4, 30).picture("ZZ9.99").initial("01250");
    panel().check_box("PAID", "Paid").at(6, 4);
    panel().radio_button("CASH", "Cash", "c").at(6, 30);
    panel().group().frame("Goods").at(9, 4).size(50, 6);
    // The file name of an image starts at a fixed offset within the value, so blanks fill the
    // place before it.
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
    // Once from the menu and once from the tool; both must give a complete job of one page.
    for (int round = 0; round < 2; ++round) {
        (round == 0 ? chooses(menu_id::test_print) : clicks_tool(601)).does([&] {
            for (const char* text : {"%%Marker\n", "%%Pages: 1", "%%EOF"})
                EXPECT_TRUE(printer.has_printed(text)) << text;
            // Without this the second round could pass on the output of the first.
            DeleteFileA(PostScriptPrinter::output);
            // Printing must leave the editor's window visible and with its screen cell width.
            EXPECT_EQ(find_window(editor::panel_edit_window)[window_def::cell_width], 8);
            EXPECT_TRUE(IsWindowVisible(editor_window(editor::panel_edit_window)));
        });
    }
    chooses(menu_id::page_setup).does([] { EXPECT_EQ(shown(dialog::printer_name), "Test PostScript"); });
    user().presses(escape);
    run(Form::changed);
}

// The session's printer context has gone, but the printer's name and orientation are kept for a job of its own.
TEST_F(FormsEditor, ALaterSessionPrintsOnThePrinterChosenBefore) {
    const PostScriptPrinter printer;
    chooses(menu_id::page_setup);
    answers_print_dialog(IDOK).clicks(ok_button());
    run(Form::unchanged);
    // The first session has dropped its context by now, so the print below can rely only on the
    // settings that were kept.
    EXPECT_EQ(forms::printer.context, nullptr);

    user().waits_until([] { return editor::session.edit_session_open; });
    chooses(menu_id::test_print).does([&] {
        for (const char* text : {"%%Title: Vellisant Sample", "%%Orientation: Portrait", "%%EOF"})
            EXPECT_TRUE(printer.has_printed(text)) << text;
    });
    run(Form::changed);
}

TEST_F(FormsEditor, ATestPrintWithoutAPrinterSaysNothing) {
    reserve_shared_services();
    // No box is announced for the print itself; the one that run() answers is the save question at
    // the exit.
    chooses(menu_id::test_print);
    run(Form::changed);
}

TEST_F(FormsEditor, SaysSoWhenThePageCannotBePrinted) {
    // A memory device context stands in for a printer, so the print starts but fails at once and
    // has to be reported.
    forms::keep_printer_context(CreateCompatibleDC(nullptr)); // on which no document can begin
    chooses(menu_id::test_print).answers_box("Error printing page", IDOK, "Forms editor");
    run(Form::changed);
}

TEST(FormsEntry, EndsWhenTheEditorCannotStart) {
    set_environment("DLKDBG", "0");
    // A file that is no panel file stops the editor at its start, before any window could take a
    // choice.
    write_file("wyn.pan", "no panel file");
    user().answers_box("Cannot open file");
    EXPECT_EQ(DLKW(), 0);
    // The return value is 0 after a normal session too, so this is what shows that the error box
    // really came up.
    EXPECT_TRUE(user().finished());
}

TEST(FormsProgram, PrintsOnTheDefaultPrinterAndEnds) {
    const PostScriptPrinter printer;
    const Process program{'"' + build_folder() + "\\dlked.exe\""};
    HWND window = nullptr;
    // Later steps post to this window, so the test stops here if it doesn't appear.
    ASSERT_TRUE(eventually([&] {
        for (HWND each : windows_in(nullptr))
            if (text_of(each).starts_with("COBOL Vellisant")) window = each;
        return window != nullptr;
    }));
    // We cannot see when the other process waits for input, and it drops a choice that comes earlier.
    const auto chooses_until = [&](int id, const std::function<bool()>& done) {
        DWORD last_time = 0;
        return eventually([&] {
            // Looking before posting means that no further choice is sent once the result is
            // there.
            if (done()) return true;
            // A choice is repeated at most once a second. As last_time begins at 0, the first one
            // normally goes out at once.
            if (GetTickCount() - last_time < 1000) return false;
            last_time = GetTickCount();
            PostMessageA(window, WM_COMMAND, id, 0);
            return false;
        });
    };
    // The print may run more than once this way, which does no harm since the check only asks
    // whether the texts have appeared.
    EXPECT_TRUE(chooses_until(menu_id::test_print, [&] {
        return printer.has_printed("%%Title: Vellisant Sample") && printer.has_printed("%%EOF");
    }));
    ASSERT_TRUE(chooses_until(menu_id::exit, [] { return open_message_box() != nullptr; }));
    answer_box(open_message_box(), IDNO); // to saving the form
    EXPECT_EQ(program.wait(), 0);
}

} // namespace
} // namespace wyn::test
