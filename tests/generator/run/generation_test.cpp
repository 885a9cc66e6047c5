// The editor's generate command.
#include "core/panel_file/open_files.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "editor/session/settings.h"
#include "editor/windows/editor_windows.h"
#include "generator/import/copy_file_records.h"
#include "generator/run/generator_panels.h"
#include "tests/support/editor_test.h"
#include "tests/support/looks.h"

#include <dlgs.h>

#include <thread>

namespace wyn::test {
namespace {

namespace menu_id = editor::menu_id;

class Generation : public EditorTest {
protected:
    // Home and Shift+End select the name that the dialog already shows, so that typing replaces
    // it.
    static User& generates(const std::string& template_name) {
        chooses(menu_id::generate).presses(home).presses(shift + end_key);
        return user().types(template_name).presses(enter);
    }

    // The file is written as a queued action, just before its own run. Written at once, the last
    // of several templates in a test would overwrite the earlier ones before any had run. The
    // lines are captured as a copy for the same delay.
    static User& generates_from(const std::string& lines) {
        user().does([=] { write_file("own.cbx", lines); });
        return generates("own.cbx");
    }

    static FieldBuilder& add_subpanel(PanelBuilder& container, std::string_view name) {
        container.with(panel_def::container);
        return container.add_field(ControlKind::subpanel, name).size(10, 1).length(8).initial(name);
    }

    // Colour 4 is expected also of a panel that the test stored with another, as the first test
    // does with 2.
    static void expect_the_editor_back() {
        EXPECT_TRUE(IsWindowVisible(editor_window(editor::panel_edit_window)));
        EXPECT_EQ(edited_panel()[panel_def::colr], 4);
        for (const Name gone : {generator::template_dialog::panel, generator::progress_panel::panel,
                                editor::window_name::work, Name{"tbarwind"}})
            EXPECT_FALSE(find_window(gone)) << gone.text();
    }
};

TEST_F(Generation, SeesThePanelAsDesignedAndLaysItsDataOut) {
    panel().size(33, 11).with(panel_def::colr, 2).with(panel_def::toolbar_name, Name{"$tbar001"});
    panel().entry("PRICE").at(5, 2).picture("ZZ9.99").initial("01250").with(field_def::prog_len, 1);
    panel().custom("CODE").at(1, 2).length(3).display_only();
    panel().custom("ROW").at(7, 2).length(2);
    panel().repeat({"ROW"}, 5, 2);
    PanelBuilder toolbar{"$tbar001"};
    toolbar.size(33, 2).entry("FIND").at(0, 1).length(4);
    store(toolbar);

    // This loop is used twice: by itself it lists the fields of the panel, between $060 and $061
    // those of the toolbar.
    const std::string fields = "$117\n$009 $010 at $026N14(N) row $026N10(N) tab $026N18(N) [$110] $109\n$008\n";
    generates_from("$000 $001.txt\n$032N0(N) $002 $003 $022\n" + fields + "$060\n$001\n" + fields + "$061\n" +
                   "$056\n$009=$090\n$008\n");
    edit();

    // CODE takes 3 bytes from 0 and PRICE 5 digits from 3, despite the length of 1 set above. ROW
    // starts at 8, and its five occurrences of 2 bytes reach 18, where the toolbar's FIND begins.
    // Two occurrences are shown, the second as FIELD-ID-4 at 10. The 7 in the first line counts
    // CODE, PRICE and the five of ROW.
    EXPECT_EQ(read_file("MAIN.txt"), "33 18 7 user.pan\n"
                                     "CODE X(00003) at 0 row 1 tab 0 [y] 0000FF\n"
                                     "PRICE 9(03)V9(02) at 3 row 5 tab 1 [ ] Default\n"
                                     "ROW X(00002) at 8 row 7 tab 2 [ ] 0000FF\n"
                                     "FIELD-ID-4 X(00002) at 10 row 8 tab 3 [ ] 0000FF\n"
                                     "$tbar001\n"
                                     "FIND X(00004) at 18 row 0 tab 1 [ ] Default\n"
                                     "PRICE=12.50\n");
    EXPECT_EQ(field_named(edited_panel(), "PRICE")[field_def::prog_off], 3);
    expect_the_editor_back();
}

TEST_F(Generation, SaysWhatIsWrongAndGoesOn) {
    write_file("precious.cbl", "mine");
    std::string bottomless = "$000 deep.txt\nbegun\n";
    for (int line = 0; line < 5000; ++line) bottomless += "$if 1 = 1\n";

    generates("missing.cbx").answers_box("Cannot open template file", IDOK, "missing.cbx");
    // Lines that follow a target which cannot be opened, or which the user declines to overwrite,
    // go nowhere. The run carries on, and next.txt, which does not exist yet, is opened without a
    // question. The lone $ at the very end is kept as text.
    generates_from("$000 no\\such\\folder\nlost\n$029 precious.cbl\nlost\n$029 next.txt\n$032R99999(9)\nkept$")
        .answers_box("Failed to open target file", IDOK, "no\\such\\folder")
        .answers_box("Target file already exists - overwrite?", IDNO, "precious.cbl");
    generates_from(bottomless).answers_box("Template is nested too deeply", IDOK, "own.cbx");
    generates_from("$000 endless.txt\nbegun\n$050$040=($007$051)\n")
        .answers_box("Template loops without end", IDOK, "own.cbx");
    // A name typed into a dialog that is then cancelled must not be remembered, so own.cbx is
    // still the current template below.
    chooses(menu_id::generate).types("other").presses(escape);
    edit();

    EXPECT_EQ(read_file("precious.cbl"), "mine");
    EXPECT_EQ(read_file("next.txt"), "kept$");
    EXPECT_EQ(read_file("deep.txt"), "begun\n");
    EXPECT_EQ(read_file("endless.txt"), "begun\n");
    EXPECT_EQ(editor::current_template_name, "own.cbx");
    expect_the_editor_back();
}

TEST_F(Generation, SavingAfterwardsKeepsThePlacesThatNamesakesShare) {
    panel().with(panel_def::same_offset_for_duplicates).with(panel_def::same_number_for_duplicates);
    panel().with(panel_def::toolbar_name, Name{"$tbar001"});
    panel().entry("KEY").at(1, 1).length(4);
    panel().entry("KEY").at(2, 1).length(4);
    panel().entry("LAST").at(3, 1).length(2);
    PanelBuilder toolbar{"$tbar001"};
    toolbar.size(33, 2).entry("LAST").at(0, 1).length(2);
    store(toolbar);

    const std::string fields = "$117\n$026N14(N)\n$008\n";
    generates_from("$000 out\n$002 $003\n" + fields + "$060\n" + fields + "$061\n");
    chooses(menu_id::save);
    edit();

    // Both KEY fields share offset 0, so LAST follows at 4 and the data is 6 bytes long, with 2
    // numbers. LAST in the toolbar takes the place of its namesake in the panel. Saving must leave
    // both at offset 4 and number 2.
    EXPECT_EQ(read_file("out"), "6 2\n0\n0\n4\n4\n");
    for (const Name name : {Name{"MAIN"}, Name{"$tbar001"}}) {
        const Field last = field_named(stored_panel(name), "LAST");
        EXPECT_EQ(last[field_def::prog_off], 4) << name.text();
        EXPECT_EQ(last[field_def::prog_num], 2) << name.text();
    }
}

TEST_F(Generation, TakesTheTemplateThatTheUserBrowsesFor) {
    write_file("found.cbx", "$000 out\n$001\n");
    chooses(menu_id::generate).presses(function_key(2)).does([path = test_folder() + "\\found.cbx"] {
        for (const int box : {edt1, cmb13}) SetDlgItemTextA(open_dialog(), box, path.c_str());
        answer_box(open_dialog(), IDOK);
    });
    user().presses(enter);
    edit();
    EXPECT_EQ(read_file("out"), "MAIN\n");
    // Browsing for a template goes through a file dialog too, and must not change which panel file
    // is being edited.
    EXPECT_EQ(editor::session.user_file_name, user_file);
    expect_the_editor_back();
}

TEST_F(Generation, WarnsOfOffsetsOutOfRangeAndOfATargetThatTakesNoMore) {
    panel().entry("FAR").with(field_def::own_prog_off).with(field_def::prog_off, -1).with(field_def::prog_off_l, -4);
    const std::string pipe_name = R"(\\.\pipe\target)" + std::to_string(GetCurrentProcessId());
    const HANDLE pipe = CreateNamedPipeA(pipe_name.c_str(), PIPE_ACCESS_DUPLEX, 0, 1, 1, 1, 0, nullptr);
    // The other end accepts the connection and closes it at once, so the target can be opened but
    // its writes fail. ConnectNamedPipe waits for the generator, which runs only in edit, so the
    // wait needs a thread of its own; joining it here would hang.
    std::thread{[pipe] {
        ConnectNamedPipe(pipe, nullptr);
        CloseHandle(pipe);
    }}.detach();

    generates_from("$000 " + pipe_name + "\n$032R0(200)\nlost too\n$000 out\nkept\n")
        .answers_box("Exceeds 32k limit", IDOK, "Program length")
        .answers_box("Failed to open target file", IDOK, pipe_name);
    edit();
    EXPECT_EQ(read_file("out"), "kept\n");
    expect_the_editor_back();
}

TEST_F(Generation, ShowsTheEndOfTheFileNameAndTheLinesWritten) {
    // What the progress window shows while the question about a further file is up.
    using Texts = std::vector<std::string>;
    // Returns an action that holds a reference to shown, so the vectors below have to outlive
    // edit, which runs the action.
    const auto look_into = [](Texts& shown) {
        return [&shown](HWND) {
            for (HWND control : windows_in(editor_window(generator::progress_panel::panel)))
                shown.emplace_back(trimmed(text_of(control)));
        };
    };
    Texts long_name;
    Texts short_name;
    write_file("exists.txt", "mine");
    generates_from("$000 .\\generatedprog.cbl\none\ntwo\n$020\n$029 exists.txt\n$000 short.cbl\n$029 exists.txt\n")
        .inspects_box(look_into(long_name), IDNO)
        .inspects_box(look_into(short_name), IDNO);
    edit();

    // The name is cut at its front, leaving the last 12 characters, and 2 counts the lines one and
    // two. The next target has a name that fits and no lines yet, hence 0. Each text must be in
    // exactly one control.
    for (const std::string_view text : {"atedprog.cbl", "2"})
        EXPECT_EQ(std::ranges::count(long_name, text), 1) << text << " in " << testing::PrintToString(long_name);
    for (const std::string_view text : {"short.cbl", "0"})
        EXPECT_EQ(std::ranges::count(short_name, text), 1) << text << " in " << testing::PrintToString(short_name);
    EXPECT_EQ(read_file("generatedprog.cbl"), "one\ntwo\n");
}

TEST_F(Generation, ReadsTheEditorsWindowRecordFontsAndColours) {
    panel().with(panel_def::font_id, define_font("Courier New", 0, 14));
    panel().with(panel_def::colr, define_colour(RGB(1, 2, 0xAB), RGB(0xCD, 5, 6)));
    generates_from("$000 out\n$116C0(8) $118C0(8)\n$101VA0($101L6(N)) $108 $109\n"
                   "$if $101R0(N) > 2\nfonts\n$end-if\n$if $112R0(N) > 2\ncolours\n$end-if\n");
    edit();
    // Three different parts make a wrong order show. RGB keeps red in the lowest byte, so RGB(1,
    // 2, 0xAB) is the number 0xAB0201, but it has to come out as 0102ab.
    EXPECT_EQ(read_file("out"), "$tempwin $genpanl\nCourier New 0102ab cd0506\nfonts\ncolours\n");
}

TEST_F(Generation, FindsTheSubpanelOfAKeyAlsoInASubpanel) {
    add_subpanel(panel(), "INNER").with(field_def::help_key, 315).with(field_def::curs_skip, Usage::subpanel_on_demand);
    PanelBuilder inner{"INNER"};
    add_subpanel(inner, "DEEP").with(field_def::help_key, 316);
    store(inner);
    // Key 315 belongs to a field of the panel itself and 316 to one inside INNER, which has to be
    // searched as well. No field has 317, so its name comes out as eight blanks.
    generates_from("$000 out\n$050$070=(315)\n[$114]\n$050$070=(316)\n[$114]\n$050$070=(317)\n[$114]\n")
        .answers_box("Save changes to subpanels?", IDNO);
    edit();
    EXPECT_EQ(read_file("out"), "[INNER   ]\n[DEEP    ]\n[        ]\n");
    expect_the_editor_back();
}

TEST_F(Generation, KeepsVariablesButNoSwitchesForTheNextRun) {
    generates_from("$set $var-9 = kept\n$100\n$104$052\n");
    // Both runs happen within one edit. The variable set in the first is still there in the
    // second.
    generates_from("$000 out\n$var-9 $032C8(1)\n");
    edit();
    EXPECT_EQ(read_file("out"), "kept LV\n");
}

TEST_F(Generation, LaysSubpanelsOutBehindTheirContainerAndLeavesItsMenuAlone) {
    configure("FSW", "1");
    panel().menu("MAINMENU").entry("OWN").length(2);
    add_subpanel(panel(), "INNER");
    add_subpanel(panel(), "ABSENT");
    PanelBuilder inner{"INNER"};
    inner.size(20, 9).menu("SUBMENU").entry("DEEP").length(5);
    add_subpanel(inner, "INNER");
    store(inner);
    store(MenuBuilder{"MAINMENU"}.option(1, "One"));
    store(MenuBuilder{"SUBMENU"}.option(1, "One").option(2, "Two"));

    generates_from("$000 out\n$111\n$001 $054C0(8) $054N0(N)\n$008\n$145\n$009 $032N0(N) $026N14(N)\n$008\n")
        .answers_box("Save changes to subpanels?", IDYES, "Container panel");
    edit();

    // A container's own fields come first in the data: OWN at 0, INNER at 2 and ABSENT at 10,
    // which ends at 18. DEEP of the subpanel starts there, and the field behind it at 23. The list
    // instead goes into INNER before it reaches ABSENT. INNER also contains itself, and that inner
    // field is listed but not entered again; ABSENT has no stored panel and is only listed.
    EXPECT_EQ(read_file("out"), "MAIN MAINMENU 1\nINNER SUBMENU 2\n"
                                "OWN 60 0\nINNER 60 2\nDEEP 20 18\nINNER 20 23\nABSENT 60 10\n");
    EXPECT_EQ(field_named(stored_panel("INNER"), "DEEP")[field_def::prog_off], 18);
    // The run has visited SUBMENU as well, but the session must still hold the container's menu.
    EXPECT_EQ(editor::session.menu[menu_def::name], Name{"MAINMENU"});
    expect_the_editor_back();
}

TEST_F(Generation, TranslatesCopiesOfThePanel) {
    panel().label("Town").at(1, 1);
    write_file("words", "s   Town\r\nt01 Gemeinde\r\n");
    // The outer loop runs once for the panel as it stands and once for the language in words.
    // Raising $var-8 in each pass gives every copy its own file, out1 and then out2.
    generates_from(
        "$142 words\n$set $var-8 + 1\n$000 out$var-8\n$033\n$001 $034VA0($034L8(N))\n$008\n$032R0(999)\n$008\n");
    edit();

    EXPECT_TRUE(read_file("out1").starts_with("MAIN Town\n"));
    EXPECT_TRUE(read_file("out2").starts_with("MAIN Gemeinde\n"));
    EXPECT_NE(read_file("out2").find("47656D65696E6465"), std::string::npos) << "the stored record has the text too";
    // The translation goes into copies only, so the panel in the editor keeps its text.
    EXPECT_EQ(edited_panel().statics().at(0)[static_def::text], "Town");
}

TEST_F(Generation, TheDefaultTemplateCarriesWholeRecordsOfAnySize) {
    panel().menu("MAINMENU").with(panel_def::toolbar_name, Name{"$tbar001"});
    // User data alone comes to 40 times 1700, or 68000 bytes, which takes the panel record past
    // 65536.
    for (int row = 0; row < 40; ++row)
        panel().custom("F" + std::to_string(row)).at(row, 1).with(field_def::user_data, std::string(1700, 'u'));
    PanelBuilder toolbar{"$tbar001"};
    store(toolbar.size(60, 2));
    store(MenuBuilder{"MAINMENU"}.option(1, "One"));
    chooses(menu_id::save);
    // Pressing Enter without typing a name runs the template that the dialog offers.
    chooses(menu_id::generate).presses(enter);
    edit();

    const std::string copy_file = read_file("MAIN.cpy");
    const std::vector<generator::CarriedRecord> records = generator::records_in_copy_file(copy_file);
    ASSERT_EQ(records.size(), 3U);
    EXPECT_GT(records[0].bytes.size(), 0x10000U);
    for (const auto& [name, bytes] : records)
        EXPECT_TRUE(bytes == find_open_file(user_file)->read(name)) << name.text();
    EXPECT_TRUE(copy_file.ends_with("\r\n"));
}

} // namespace
} // namespace wyn::test
