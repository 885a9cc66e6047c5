/*
 * Drives the library through its entry call, which takes a function code and a record, and checks
 * both the result and the record's first word. The Entry tests open no panel or window, so they
 * pin down what the functions answer when nothing is set up. The Session tests describe a panel,
 * display it, and then look at what survives the end of the session or of the whole process.
 * Marker values such as 77 are put into records beforehand, so that a word left alone can be told
 * from one that was written.
 */
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/window_table/window_table.h"
#include "tests/support/library_test.h"
#include "windows/keyboard/keyboard.h"
#include "windows/owners.h"
#include "wyn/records/buffer.h"
#include "wyn/records/group_def.h"
#include "wyn/records/name_def.h"
#include "wyn/records/ocx_parm.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <commctrl.h>

namespace wyn::test {
namespace {

using Export = int32_t (*)(const void*, void*);

// The name may also be an ordinal packed into a pointer by MAKEINTRESOURCEA, which GetProcAddress
// accepts in its place. The step through void* is there because the function type it returns is
// unrelated to Export.
Export export_of(HMODULE library, const char* name) {
    return reinterpret_cast<Export>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

TEST(Entry, TheLibraryExportsItsFiveNamesInOrder) {
    HMODULE library = LoadLibraryA((build_folder() + "\\WYN.dll").c_str());
    ASSERT_NE(library, nullptr);
    int ordinal = 0;
    // The views are made from literals, so data() is null-terminated and can be handed on as a C
    // string.
    for (const std::string_view name : {"WYN", "_WYN", "_wyn", "wyn", "wynd"}) {
        SCOPED_TRACE(name);
        const Export entry = export_of(library, name.data());
        ASSERT_NE(entry, nullptr);
        // The order of the list matters: the counter rises once a round, so "WYN" must be ordinal
        // 1 and "wynd" ordinal 5.
        EXPECT_EQ(entry, export_of(library, MAKEINTRESOURCEA(++ordinal)));
        const Function code = Function::check_old_version;
        ReturnCode first_word = 77;
        // The record receives 1 through every one of the names, but only "wynd" also hands that
        // code back as its result; the other four return 0.
        EXPECT_EQ(entry(&code, &first_word), name == "wynd" ? 1 : 0);
        EXPECT_EQ(first_word, 1);
    }
}

TEST(Entry, CodesWithoutAFunctionAnswerOneOrLeaveTheRecordAlone) {
    // An expected 77 means that the record keeps its marker and the call returns 0. Otherwise the
    // result equals the first word: code 153 gives 1 in both places, code 88 gives 0 in both, and
    // code 72 leaves 77 and returns 0.
    const std::pair<int16_t, ReturnCode> first_word_after[] = {{-1, 1},  {153, 1}, {INT16_MIN, 1}, {87, 1},  {107, 1},
                                                               {148, 1}, {66, 1},  {88, 0},        {72, 77}, {95, 77}};
    for (const auto& [code, expected] : first_word_after) {
        const Guarded record{words({77})};
        EXPECT_EQ(call(Function{code}, record.address()), expected == 77 ? 0 : expected) << code;
        EXPECT_EQ(load<ReturnCode>(record.bytes(), 0), expected) << code;
    }
}

TEST(Entry, FunctionsThatNeedAWindowOrPanelSurviveHavingNone) {
    for (const int16_t code : {11, 12, 22, 26, 55, 76, 77, 79, 131}) {
        const Guarded record{words({0})};
        EXPECT_LE(call(Function{code}, record.address()), rc::cannot) << code;
    }
    // These three codes get a whole field definition, not the single word that is enough for the
    // codes above.
    for (const int16_t code : {7, 8, 36}) EXPECT_LE(call(Function{code}, RecordBuffer{field_def::layout}), 1) << code;
}

// With no window or panel these do nothing, and answer what they answer when their item is not found.
TEST(Entry, FunctionsOfTheCurrentPanelAnswerNotFoundOrTheirFixedResultWithoutOne) {
    // Every record starts with this value, so a row that expects it shows that the function wrote
    // no return code, while ok, not_found or a tab count of 0 must have been written by the call.
    constexpr ReturnCode untouched = 77;
    const struct {
        Function code;
        const Layout& layout;
        ReturnCode first_word;
    } cases[] = {
        {Function::display_window, null_parm::layout, rc::ok},
        {Function::get_input, converse_data::layout, rc::not_found},
        {Function::set_panel_fields, null_parm::layout, untouched},
        {Function::set_panel_states, null_parm::layout, untouched},
        {Function::set_panel_colors, null_parm::layout, untouched},
        {Function::set_panel_types, null_parm::layout, untouched},
        {Function::display_field, field_def::layout, rc::not_found},
        {Function::get_next_field_def, field_def::layout, rc::not_found},
        {Function::get_next_static_def, static_def::layout, rc::not_found},
        {Function::get_next_group_def, group_def::layout, rc::not_found},
        {Function::get_next_repeat_def, repeat_def::layout, rc::not_found},
        {Function::display_toolbar, null_parm::layout, rc::ok},
        {Function::set_ocx, ocx_parm::layout, rc::not_found},
        {Function::get_ocx, ocx_parm::layout, rc::not_found},
        {Function::mark_field, field_def::layout, rc::not_found},
        {Function::get_field_data, field_def::layout, rc::not_found},
        {Function::get_tab_count, null_parm::layout, 0},
    };
    for (const auto& [code, layout, first_word] : cases) {
        RecordBuffer given{layout};
        given.set(record_head::ret_code, untouched);
        const Guarded record{given.all_bytes()};
        call(code, record.address());
        EXPECT_EQ(load<ReturnCode>(record.bytes(), 0), first_word) << static_cast<int>(code);
    }

    // The record here is one pointer. Filling it with 0xFF bytes makes the zero that is read back
    // proof that the function stored a null address.
    const Guarded address{std::string(sizeof(void*), '\xFF')};
    call(Function::get_panel_fields, address.address());
    EXPECT_EQ(load<uintptr_t>(address.bytes(), 0), 0U);
}

TEST(Entry, TheVersionIsCutToTheBufferAndLeavesItsRest) {
    // The version has six characters. A buffer of three receives "1.0", and a buffer of eight
    // receives all six and keeps its last two x.
    for (const auto& [before, after] : {std::pair{"xxx", "1.0"}, {"xxxxxxxx", "1.0.00xx"}}) {
        const Guarded record{buffer_record(before).all_bytes()};
        EXPECT_EQ(call(Function::get_version, record.address()), rc::ok);
        EXPECT_EQ(buffer::view(record.address())[buffer::data], after);
    }
}

TEST(Entry, SetMultipleRunsEachEntryAndStopsAtAnImpossibleLength) {
    // An entry is a function code followed by that function's record, whose first word holds the
    // record's length on the way in and the return code on the way out. With two-byte words, 10
    // counts that word, the buffer length 6 and the six dots.
    const std::string version = words({64, 10, 6}) + "......";
    const std::string no_such_code = words({9000, 2});
    const std::string backwards = words({44, -8});
    const Guarded record{buffer_record(version + no_such_code + backwards + words({44, 2})).all_bytes()};
    EXPECT_EQ(call(Function::set_multiple, record.address()), rc::ok);
    // The unknown code 9000 is answered with 1 and the run goes on, but the length -8 ends it:
    // that entry and the valid one behind it come back unchanged. The call as a whole still
    // answers ok.
    EXPECT_EQ(buffer::view(record.address())[buffer::data],
              words({64, 0, 6}) + "1.0.00" + words({9000, 1}) + backwards + words({44, 2}));
}

using Session = LibraryTest;

TEST_F(Session, EndingItClosesFilesAndForgetsPanelsAndTheNextOneStartsAfresh) {
    panel().entry("NAME");
    ASSERT_EQ(create_file("a.pan"), rc::ok);
    ASSERT_EQ(panel().write(), rc::ok);
    display();

    EXPECT_EQ(call(Function::end_session), rc::ok);
    EXPECT_FALSE(converse_record) << "the program may free the record once its session has ended";
    // Ending a session that has already ended is allowed and answers ok again.
    EXPECT_EQ(call(Function::end_session), rc::ok);
    // Windows refuses to rename a file that is held open without delete sharing, so the success
    // shows that the session let go of it.
    EXPECT_TRUE(MoveFileA("a.pan", "b.pan"));
    EXPECT_EQ(call_named(Function::activate_window, "MAIN"), rc::not_found);

    ASSERT_EQ(open_file("b.pan"), rc::ok);
    // The old window went with the first session, so this converse asks for a new one. The panel
    // file is opened again under its new name first.
    data().set(converse_data::new_window, YesNo::yes);
    user().types("again").presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(value_of("NAME"), "again     ");
}

// The teardown dispatches the paint that is still due, after the fonts were released.
TEST_F(Session, EndingItWithAWindowOpenKeepsNoFont) {
    panel().entry("NAME");
    display();
    // Without RDW_UPDATENOW this only marks the window and its children as due for painting, so
    // the paint is still outstanding when the session ends.
    RedrawWindow(window_handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    EXPECT_EQ(call(Function::end_session), rc::ok);
    EXPECT_EQ(owned_handle_count, 0);
}

TEST_F(Session, KeysQueuedForInputOutliveIt) {
    call(Function::set_keyboard_buffer, buffer_record(words({key::f2, key::enter})));
    ASSERT_EQ(call(Function::end_session), rc::ok);
    // Keys come out in the order in which they were queued, so taking one yields F2 and leaves
    // Enter behind.
    take_queued_key();
    EXPECT_EQ(events.pending_key, key::f2);
}

TEST_F(Session, AnsweringYesToAFailureClosesTheWindowsAndEndsTheProcess) {
    const char* const names[] = {"MAIN", "OTHER", "OWNED"};
    // The body runs in two processes. The one without a role starts the other, waits for it to end
    // and then judges it by the files it left; the code below this block runs in the second
    // process.
    if (process_role().empty()) {
        const OtherProcess program{"program"};
        program.wait();
        for (const char* name : names) EXPECT_TRUE(file_exists(std::string{name} + " closed")) << program.output();
        EXPECT_FALSE(file_exists("went on"));
        return;
    }
    configure("DBG", "3");
    display();
    Conversation other{"OTHER"}, owned{"OWNED"};
    other.display();
    // The owner has to be entered before OWNED is displayed, and OTHER must already have its
    // window by then, because the id is read from it.
    owned.window_record().set(window_def::ownr_id, find_window("OTHER")[window_def::window_id]);
    owned.display();
    user().answers_box("open-file failed - abort?", IDYES, "WYN error");
    user().answers_box("Your application will now be closed");
    // The lambda captures nothing, since it has to convert to a plain subclass procedure. The
    // window's name travels as reference data instead, and points to a literal that outlives the
    // window.
    const auto note_destruction = [](HWND window, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR name) {
        if (message == WM_DESTROY) write_file(std::string{reinterpret_cast<const char*>(name)} + " closed", "");
        return DefSubclassProc(window, message, w, l);
    };
    const HWND windows[] = {window_handle(), other.window_handle(), owned.window_handle()};
    for (size_t at = 0; at < std::size(names); ++at)
        SetWindowSubclass(windows[at], note_destruction, 0, reinterpret_cast<DWORD_PTR>(names[at]));
    open_file("absent.pan");
    // Reached only if the failed open returns to the program, which is why the first process
    // expects this file to be missing.
    write_file("went on", "");
}

} // namespace
} // namespace wyn::test
