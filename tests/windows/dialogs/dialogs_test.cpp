/*
 * Tests message boxes and the system's font, colour, file, folder and find dialogs by calling the
 * library with records and reading the answers out of those same records. A modal dialog keeps its
 * call from returning, so a test first queues in user() what the user will do and only then makes
 * the call, during which the steps run. The steps reach the dialog through open_dialog() and end
 * it with press(). The find dialog differs: its call returns while it stays open, and converse
 * reports what the user does in it.
 */
#include "core/events/event_state.h"
#include "core/text/text.h"
#include "tests/support/guarded.h"
#include "tests/support/library_test.h"
#include "windows/dialogs/find_dialog.h"
#include "windows/dialogs/message_box.h"
#include "wyn/records/buffer.h"
#include "wyn/records/color_def.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/font_def.h"
#include "wyn/records/message_data.h"

#include <colordlg.h>
#include <commdlg.h>
#include <dlgs.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wyn::test {
namespace {

using namespace std::string_literals;

// Posting lets the step that presses the button finish before the dialog handles the command and
// closes.
void press(int button) { PostMessageA(open_dialog(), WM_COMMAND, button, 0); }

class MessageBoxes : public LibraryTest {
protected:
    static RecordBuffer message(const std::vector<std::string_view>& lines, int count) {
        RecordBuffer record{message_data::layout};
        record.set(message_data::line_cnt, count);
        // message_data::line hands out a span inside the record, so the room must be there before
        // a line is copied into it.
        record.make_room();
        record.set(message_data::title, "Orders");
        for (size_t line = 0; line < lines.size(); ++line) copy_padded(message_data::line(record, line), lines[line]);
        return record;
    }
};

TEST_F(MessageBoxes, LinesAreJoinedAndLeadingEmptyOnesDropped) {
    // The boxes are expected in the order of the calls below. In the first, the empty line between
    // two others stays and only the leading one goes.
    user().answers_box("one\r\rthree", IDOK, "Orders").answers_box("only").answers_box("one\rtwo", IDOK, "Orders");
    call(Function::display_message, message({"", "one", "", "three"}, 4));
    call(Function::display_message, message({"only"}, 0));
    // Zero bytes behind a line end it as blanks do, so that the lines after it still show.
    const RecordBuffer padded = message({"one", "two"}, 2);
    // The offsets 3 and 6 are the lengths of "one" and "Orders", so only the bytes behind the
    // words become zero.
    std::ranges::fill(message_data::line(padded, 0).subspan(3), 0);
    std::ranges::fill(padded.bytes(message_data::title).subspan(6), 0);
    call(Function::display_message, padded);

    // No answer is queued, because a count of -1 opens no box; the call succeeds all the same.
    const RecordBuffer beep = message({"no box"}, -1);
    EXPECT_EQ(call(Function::display_message, beep), rc::ok);
    EXPECT_EQ(beep[message_data::reply], MessageReply::none);
}

TEST_F(MessageBoxes, ALongTitleAndALongTextAreCut) {
    RecordBuffer record{message_data::layout};
    record.set(message_data::line_cnt, 70);
    record.assign(message_data::title, std::string(250, 'T'));
    record.resize(message_data::text, 100);
    record.make_room();
    for (size_t line = 0; line < 70; ++line)
        copy_padded(message_data::line(record, line), std::string(100, static_cast<char>('a' + line % 26)));

    user().inspects_box([](HWND box) {
        EXPECT_EQ(text_of(box), std::string(207, 'T'));
        const std::string text = message_of(box);
        // In full the text would be 70 * 100 characters and 69 line ends, 7069 in all. The cut
        // leaves 49 lines with their ends, which is 4949, and 58 characters of the fiftieth.
        EXPECT_EQ(text.size(), 5007U);
        EXPECT_TRUE(text.starts_with(std::string(100, 'a') + '\r' + std::string(100, 'b') + '\r')) << text;
    });
    EXPECT_EQ(call(Function::display_message, record), rc::ok);
    EXPECT_EQ(record[message_data::reply], MessageReply::ok);
}

TEST_F(MessageBoxes, TheButtonPressedComesBackAsALetter) {
    const struct {
        char buttons, cancel;
        int pressed;
        char reply;
    } cases[] = {{' ', 'n', IDOK, 'o'}, {' ', 'y', IDCANCEL, 'c'}, {'y', 'n', IDYES, 'y'},
                 {'n', 'n', IDNO, 'n'}, {'n', 'y', IDCANCEL, 'c'}, {'r', 'n', IDRETRY, 'r'}};
    // IDCANCEL is pressed only in the rows whose cancel flag is 'y', and must give 'c' whatever
    // the button letter is.
    for (const auto& c : cases) {
        const RecordBuffer record = message({"Sure?"}, 1);
        record.set(message_data::button, MessageButtons{c.buttons});
        record.set(message_data::cancel, YesNo{c.cancel});
        user().answers_box("Sure?", c.pressed);
        call(Function::display_message, record);
        EXPECT_EQ(record[message_data::reply], MessageReply{c.reply}) << c.buttons << c.cancel;
    }
}

TEST_F(MessageBoxes, AnErrorBoxAsksOnlyWhenTextAndCaptionBothSaySo) {
    // A dollar sign on the text alone is shown as it stands. With one on both strings the signs
    // are dropped and the box can be answered with No.
    user().answers_box("$Text", IDOK, "Caption").answers_box("Text", IDNO, "Caption");
    error_message_box("$Text", "Caption");
    error_message_box("$Text", "$Caption");
}

TEST_F(MessageBoxes, ABoxOverAnOwnedWindowIsNoWindowSwitch) {
    panel().entry("A").length(3);
    display();
    Conversation popup{"POPUP"};
    popup.panel().size(20, 5).entry("B").length(3);
    popup.window_record().set(window_def::ownr_id, 1);
    popup.data().set(converse_data::switch_sw, SwitchMode::report);
    popup.display();

    // The first step answers the box and the second is left for converse, which must return this
    // Enter and no key caused by the box.
    user().answers_box("Warning").presses(enter);
    error_message_box("Warning", "Caption");
    EXPECT_EQ(popup.data()[converse_data::switch_sw], SwitchMode::report);
    EXPECT_EQ(popup.converse(), key::enter);
}

class CommonDialogs : public LibraryTest {
protected:
    static RecordBuffer file_query(char mode, uint8_t options, std::string_view name) {
        RecordBuffer record = file_record(name, FileMode{mode});
        record.set(file_def::query_options, options);
        return record;
    }
    // Runs the dialog, in which the user types the name, and answers FI-NAME.
    static std::string choose(const RecordBuffer& query, std::string typed,
                              std::optional<std::string> title = std::nullopt, std::function<void(HWND)> inspect = {}) {
        user().does([=] {
            // Without a title the caption goes unchecked, whereas an empty title demands an empty
            // caption.
            if (title) {
                EXPECT_EQ(text_of(open_dialog()), *title);
            }
            if (inspect) inspect(open_dialog());
            // The name box is an edit control in some file dialogs and a combo box in others.
            // Setting the text of an id that is not there merely fails, so both are tried.
            for (const int name_box : {edt1, cmb13}) SetDlgItemTextA(open_dialog(), name_box, typed.c_str());
            press(typed.empty() ? IDCANCEL : IDOK);
        });
        const Guarded record{query.all_bytes()};
        EXPECT_EQ(call(Function::query_file, record.address()), rc::ok);
        return std::string{file_def::view(record.address())[file_def::name]};
    }
};

TEST_F(CommonDialogs, CdbSwitchesThemOff) {
    configure("CDB", "1");
    EXPECT_EQ(call(Function::query_font, RecordBuffer{font_def::layout}), rc::not_found);
    EXPECT_EQ(call(Function::query_color, RecordBuffer{color_def::layout}), rc::not_found);
    EXPECT_EQ(call(Function::query_file, RecordBuffer{file_def::layout}), rc::not_found);
}

TEST_F(CommonDialogs, TheChosenFontFillsAsMuchAsTheRecordHasAndLeavesTheRest) {
    const struct {
        // "Liberation Mono" has 15 characters: a field of 6 takes "Libera", and one of 20 takes it
        // whole and keeps 5 of the # signs it was filled with.
        size_t name_length;
        std::string_view name;
    } cases[] = {{6, "Libera"}, {20, "Liberation Mono#####"}};
    for (const auto& c : cases) {
        RecordBuffer font{font_def::layout};
        font.resize(Part::variable, c.name_length);
        fill_bytes(font.bytes(font_def::name), '#');
        font.set(font_def::italic, YesNo{'x'});
        const Guarded record{font.all_bytes()};
        user().does([] {
            const auto select = [](int list, const char* text) {
                // Selecting by message does not make a combo box notify its parent, so the notice
                // that a user's choice would cause is sent by hand.
                SendDlgItemMessageA(open_dialog(), list, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(text));
                SendMessageA(open_dialog(), WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), 0);
            };
            // The face comes first because the dialog fits its style and size lists to it.
            select(cmb1, "Liberation Mono");
            select(cmb2, "Bold");
            select(cmb3, "14");
            press(IDOK);
        });
        EXPECT_EQ(call(Function::query_font, record.address()), rc::ok);

        const RecordView chosen = RecordView::of(record.address());
        EXPECT_EQ(chosen[font_def::name], c.name);
        EXPECT_EQ(chosen[font_def::decipoints], 140);
        EXPECT_EQ(chosen[font_def::pitch], FontPitch::fixed);
        EXPECT_EQ(chosen[font_def::weight], FontWeight::bold);
        EXPECT_EQ(chosen[font_def::italic], YesNo{'x'}) << "what was not chosen stays";
        EXPECT_GT(chosen[font_def::height], 14);
    }
}

TEST_F(CommonDialogs, TheChosenColourGoesToTheGroupThatAsks) {
    const RecordBuffer colour{color_def::layout};
    color_def::fg_bg(colour, color_def::background).set(color_def::type, ColourType::query);
    user().does([] {
        // The green box belongs to the part of the dialog that this button unfolds. The command is
        // sent, not posted, so that it is done before the number is set.
        SendMessageA(open_dialog(), WM_COMMAND, COLOR_MIX, 0);
        SetDlgItemInt(open_dialog(), COLOR_GREEN, 77, FALSE);
        press(IDOK);
    });
    EXPECT_EQ(call(Function::query_color, colour), rc::ok);
    // Of the three groups of 8 bytes only the middle one, which asked, changes: its letter becomes
    // r, and 0x4D is the 77 set for green. The s suffix keeps the zero bytes in the string.
    EXPECT_EQ(as_text(colour.part(Part::character)),
              std::string(8, '\0') + "\0r\0\0\0\x4D\0\0"s + std::string(8, '\0'));
}

TEST_F(CommonDialogs, AFileNameComesBackWholeOrNotAtAll) {
    const std::string path = test_folder() + "\\a.pan";
    // The filters, and the verb on the button that tells a save dialog from an open one.
    const auto offers = [](std::vector<std::string> filters, std::string verb) {
        return [=](HWND dialog) {
            std::vector<std::string> shown;
            const auto count = SendDlgItemMessageA(dialog, cmb1, CB_GETCOUNT, 0, 0);
            for (int item = 0; item < count; ++item) {
                std::array<char, 100> text{};
                SendDlgItemMessageA(dialog, cmb1, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
                shown.emplace_back(text.data());
            }
            EXPECT_EQ(shown, filters);
            EXPECT_EQ(text_of(GetDlgItem(dialog, IDOK)), verb);
        };
    };
    EXPECT_EQ(choose(file_query('s', 2, padded("*.pan", 150) + padded("Keep as", 150)), path, "Keep as",
                     offers({"Select files (*.pan)", "All files (*.*)"}, "&Save")),
              padded(path, 300));
    EXPECT_EQ(choose(file_query('t', 2, padded("*.pan", 40) + padded("", 40)), "", ""), std::string(80, '\0'))
        << "a blank title stays blank";
    // The path does not fit into the 8 bytes of the field, so zeros come back and not its
    // beginning.
    EXPECT_EQ(choose(file_query('n', 2 + 16, "*.pan   "), path, "New"), std::string(8, '\0'));
    // Caption and button are checked apart, since this mode expects "Save As" over a button that
    // reads "&Open".
    EXPECT_EQ(choose(file_query('a', 2 + 4, "full.pan"), "", "Save As", offers({"All files (*.*)"}, "&Open")),
              std::string(8, '\0'));
}

TEST_F(CommonDialogs, SeveralFilesComeBackAsAList) {
    const auto names_of = [](int count, size_t length) {
        std::vector<std::string> names;
        for (int name = 0; name < count; ++name) names.push_back(std::string(length - 4, char('a' + name)) + ".pan");
        return names;
    };
    // The second list is longer than any one path may be.
    for (const std::vector<std::string>& names : {names_of(2, 5), names_of(6, 40)}) {
        std::string typed;
        std::string expected = test_folder();
        for (const std::string& name : names) {
            write_file(name, "x");
            // The names are typed as quoted words with spaces between, as in "a.pan" "b.pan". The
            // record answers with the folder and then each name behind a zero byte.
            typed += (typed.empty() ? "\"" : " \"") + name + '"';
            expected += '\0' + name;
        }
        expected.resize(600, '\0');
        EXPECT_EQ(choose(file_query('o', 2 + 8 + 16, padded("*.pan", 600)), typed), expected);
    }
}

TEST_F(CommonDialogs, TheFolderBrowserOpensAtTheGivenFolder) {
    const RecordBuffer query = file_query('d', 4, padded("C:\\windows", 40) + padded("Where?", 40));
    user().does([] {
        EXPECT_TRUE(window_titled("Where?", open_dialog()));
        press(IDOK);
    });
    call(Function::query_file, query);
    EXPECT_EQ(query[file_def::name], padded("C:\\windows", 80));
}

TEST_F(CommonDialogs, TheFindDialogEndsAConverseAndKeepsItsText) {
    const auto find_text = [](ReturnCode request) {
        // Dots that survive the call show that it brought no text, as when it has only opened the
        // dialog.
        const RecordBuffer record = buffer_record("......");
        record.set(record_head::ret_code, request);
        call(Function::find_text, record);
        return std::string{record[buffer::data]};
    };
    panel().entry("A").length(3);
    display();
    find_text(0);
    const HWND dialog = window_titled("Find");
    ASSERT_TRUE(dialog);
    user().does([=] {
        SetDlgItemTextA(dialog, edt1, "nuts");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(converse(), key::find_dialog);
    EXPECT_EQ(find_text(0), "nuts  ");

    // A request of -1 closes the dialog. The next 0 only opens it again, and the one after that
    // brings the text typed earlier.
    find_text(-1);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(find_text(0), "......");
    EXPECT_EQ(find_text(0), "nuts  ");

    // The dialog goes with the window that owns it, and the next request opens it again.
    call(Function::close_window);
    Conversation other{"OTHER"};
    other.panel().entry("B").length(3);
    other.display();
    EXPECT_EQ(find_text(0), "......");
    EXPECT_TRUE(window_titled("Find"));
}

// Any program may send the registered find message; only the record of our own dialog is read.
TEST_F(CommonDialogs, AFindMessageAboutAnotherDialogIsIgnored) {
    FINDREPLACEA foreign{};
    foreign.lStructSize = sizeof foreign;
    // Taken for our own record, these flags would mean both a search and a dialog that is closing.
    foreign.Flags = FR_FINDNEXT | FR_DIALOGTERM;
    events.pending_key = key::none;
    on_find_dialog_message(reinterpret_cast<LPARAM>(&foreign));
    EXPECT_EQ(events.pending_key, key::none);
}

} // namespace
} // namespace wyn::test
