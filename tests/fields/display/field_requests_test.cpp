/*
 * Tests the calls with which a program shows, reads or marks one field of a displayed panel, and
 * the conversion of signed digits. request() builds the record that names the field, the
 * occurrence and a value; the tests set further options in it and pass it to the library after
 * display() or converse(). The outcome is read from the return code, the record itself, the
 * program's data area or the pixels of the window. Highlighting is only visible after the waiting
 * paint messages have been dispatched, which mark() does itself.
 */
#include "core/text/text.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "wyn/records/value_tables.h"

namespace wyn::test {
namespace {

class FieldRequest : public LibraryTest {
protected:
    static RecordBuffer request(std::string_view name, std::string_view value = {}, int occurrence = 0) {
        RecordBuffer record{field_def::layout};
        record.set(field_def::name, name);
        record.set(field_def::occurrence, occurrence);
        // The value goes into the variable part of the record, which is then fitted to it. For a
        // reading call the length given here is also the room for the answer.
        record.assign(field_def::initial_val, value);
        record.fit_variable_part();
        return record;
    }

    // The record ends with its value, at a no-access page.
    static std::string data_of(std::string_view name, size_t capacity, int occurrence = 0) {
        // The question marks only reserve room. With the guard page right behind them, an answer
        // longer than the capacity would fault at once.
        const Guarded record{request(name, std::string(capacity, '?'), occurrence).all_bytes()};
        EXPECT_EQ(call(Function::get_field_data, record.address()), rc::ok);
        return std::string{RecordView::of(record.address())[field_def::initial_val]};
    }

    static ReturnCode mark(std::string_view name, int occurrence, uint8_t colour) {
        const RecordBuffer record = request(name, {}, occurrence);
        record.set(field_def::prog_len, 4);
        record.set(field_def::colr, colour);
        const ReturnCode result = call(Function::mark_field, record);
        // The mark is painted by way of messages, so they are handled before the caller looks at
        // pixels.
        dispatch_waiting_messages();
        return result;
    }

    bool is_highlighted(std::string_view name, int row = 1) {
        // Looks at 20 pixels from the left edge at mid-height; one in the highlight colour is
        // enough, since the text may cover others.
        const RECT place = rectangle(name, row);
        for (int x = place.left; x < place.left + 20; ++x)
            if (pixel_at(window_handle(), x, (place.top + place.bottom) / 2) == GetSysColor(COLOR_HIGHLIGHT))
                return true;
        return false;
    }
};

TEST_F(FieldRequest, DisplayShowsTheProgramsValueUnlessToldOtherwise) {
    panel().entry("QTY").picture("ZZ9");
    display();
    set_value("QTY", "007");
    // The record's 042 is ignored here, and the program's own 007 is shown through ZZ9. Only with
    // value_from_record does 042 reach the screen, and then the program's data as well.
    const RecordBuffer record = request("QTY", "042");
    call(Function::display_field, record);
    EXPECT_EQ(text_of(control("QTY")), "  7");

    record.set(field_def::value_from_record, true);
    record.set(field_def::output, Protection::greyed);
    call(Function::display_field, record);
    EXPECT_EQ(text_of(control("QTY")), " 42");
    EXPECT_EQ(value_of("QTY"), "042");
    display();
    EXPECT_FALSE(IsWindowEnabled(control("QTY")));

    EXPECT_EQ(call(Function::display_field, request("NOBODY")), rc::not_found);
}

TEST_F(FieldRequest, WithoutProgramDataTheLibraryKeepsTheValues) {
    panel().entry("CELL").at(2, 2).length(4).size(6, 2);
    panel().repeat({"CELL"}, 6, 2);
    data().set(converse_data::field_len, 0);
    // One page down, the two visible rows hold occurrences 3 and 4, so "mine" goes into 3. The
    // request for 4 finds a control to fill, while 1 is scrolled out of view.
    user().presses(page_down).types("mine").presses(enter);
    converse();
    EXPECT_EQ(call(Function::display_field, request("CELL", "sent", 4)), rc::ok);
    EXPECT_EQ(call(Function::display_field, request("CELL", "away", 1)), rc::not_found);

    user().presses(page_up).does([&] { EXPECT_EQ(text_of(control("CELL", 2)), ""); }).presses(enter);
    converse();
    EXPECT_EQ(data_of("CELL", 4, 3), "mine");
    EXPECT_EQ(data_of("CELL", 4, 4), "sent");
}

TEST_F(FieldRequest, AnOccurrenceBeforeTheFirstIsNotShown) {
    panel().entry("CELL").length(1);
    panel().repeat({"CELL"}, 5, 2);
    display();
    // An occurrence of 0, the default of request(), is taken as the first one.
    EXPECT_EQ(call(Function::display_field, request("CELL", "x")), rc::ok);
    EXPECT_EQ(call(Function::display_field, request("CELL", "x", -1)), rc::not_found);
    EXPECT_EQ(mark("CELL", -1, 2), rc::not_found);
}

TEST_F(FieldRequest, GetReadsEachKindOfFieldWithinTheCapacity) {
    panel().entry("NAME").length(5).initial("abc");
    panel().check_box("PAID", "Paid");
    panel().combo_box("SIZE", {"small", "large"});
    panel().custom("MEMO").length(600).size(30, 2).with(field_def::curs_skip, Usage::multi_line).initial("a long text");
    panel().entry("NOTE").length(50).size(30, 2).with(field_def::curs_skip, Usage::multi_line).initial("a long note");
    // A picture that takes its names from its own value has no value for the program.
    panel()
        .add_field(ControlKind::image, "LOGO")
        .picture("X(8)")
        .size(10, 3)
        .with(field_def::item_len, 8)
        .with(field_def::hosted_program_value);
    set_value("SIZE", "large");
    set_value("LOGO", "logo.bmp");
    display();
    EXPECT_EQ(data_of("NAME", 9), "abc  ");
    // A value of five characters does not fit into four, and a plain entry field then gives
    // nothing at all. The multi-line fields below give as much as there is room for.
    EXPECT_EQ(data_of("NAME", 4), "");
    EXPECT_EQ(data_of("PAID", 1), "n");
    EXPECT_EQ(data_of("SIZE", 5), "large");
    EXPECT_EQ(data_of("MEMO", 6), "a long");
    EXPECT_EQ(data_of("NOTE", 6), "a long");
    EXPECT_EQ(data_of("LOGO", 8), "");
}

TEST_F(FieldRequest, GetReadsAnOccurrenceThatIsScrolledAwayAndNoneBeyondTheTable) {
    panel().entry("CELL").length(1);
    panel().repeat({"CELL"}, 5, 2);
    panel().entry("AFTER").at(9, 0).length(1);
    copy_padded(field_area(), "abcdef");
    display();
    EXPECT_EQ(data_of("CELL", 1, 5), "e");
    // The sixth character, "f", belongs to AFTER; a read past the table's five occurrences must
    // not return it.
    EXPECT_EQ(data_of("CELL", 1, 6), "");
    EXPECT_EQ(data_of("CELL", 1, 2), "b");
}

TEST_F(FieldRequest, SeveralSelectedItemsAreSetAndReadAPageAtATime) {
    panel().list_box("LIST", {"aa", "bb", "cc", "dd"}).with(field_def::curs_skip, Usage::list_multi_unsorted);
    display();
    call(Function::display_field, request("LIST", "aaccdd"));
    // Four characters hold two items of two. The same record has to be passed again, as it carries
    // the position from which the next call goes on.
    const RecordBuffer record = request("LIST", "????");
    record.set(field_def::items_from_prog_num, true);
    call(Function::get_field_data, record);
    EXPECT_EQ(record[field_def::initial_val], "aacc");
    call(Function::get_field_data, record);
    EXPECT_EQ(record[field_def::initial_val], "dd");
    EXPECT_EQ(record[field_def::prog_num], 4);
}

TEST_F(FieldRequest, TheMarkScrollsItsRowIntoViewAndMovesOn) {
    panel().custom("HEAD").at(0, 2).length(8).initial("heading");
    panel().custom("CELL").at(2, 2).length(8).with(field_def::bor_type, Border::none);
    panel().repeat({"CELL"}, 20, 10);
    fill_bytes(field_area(), 'x');
    display();

    EXPECT_EQ(mark("CELL", 12, colr::highlight), rc::ok);
    display();
    // Ten occurrences have been scrolled past, so the twelfth is in the second visible row.
    EXPECT_TRUE(is_highlighted("CELL", 2));
    // Occurrence 0 is taken for the first; the group scrolls no further up than its top.
    EXPECT_EQ(mark("CELL", 0, colr::highlight), rc::ok);
    display();
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_disp], 0);
    EXPECT_TRUE(is_highlighted("CELL", 1));
    EXPECT_EQ(mark("HEAD", 0, colr::highlight), rc::ok);
    EXPECT_TRUE(is_highlighted("HEAD"));
    EXPECT_FALSE(is_highlighted("CELL", 2));
    // A colour of 0 takes the mark away.
    EXPECT_EQ(mark("HEAD", 0, 0), rc::ok);
    EXPECT_FALSE(is_highlighted("HEAD"));
    EXPECT_EQ(mark("CELL", 21, colr::highlight), rc::not_found);

    // A mark that was taken away is not drawn again when the program asks for the marks once more.
    const RecordBuffer again = request("HEAD");
    again.set(field_def::prog_off, -1);
    EXPECT_EQ(call(Function::mark_field, again), rc::ok);
    dispatch_waiting_messages();
    EXPECT_FALSE(is_highlighted("HEAD"));
}

// Two occurrences to a row: the last rows hold occurrences 31 to 40.
TEST_F(FieldRequest, TheMarkReachesTheLastOccurrenceOfATableWithSeveralToARow) {
    panel().custom("CELL").at(2, 2).length(8).with(field_def::bor_type, Border::none);
    panel().repeat({"CELL"}, 20, 10).with(repeat_def::hor_occ, 2);
    fill_bytes(field_area(), 'x');
    display();

    EXPECT_EQ(mark("CELL", 40, colr::highlight), rc::ok);
    EXPECT_EQ(repeat_definition(1)[repeat_def::vert_disp], 20);
}

// The program may ask for the mark in a table to be drawn again only while the field it names is in that table.
TEST_F(FieldRequest, ANegativeStartRedrawsTheMarkOfATableOnlyWhereItAsks) {
    panel().custom("CELL").at(2, 2).length(8).with(field_def::bor_type, Border::none);
    panel().repeat({"CELL"}, 3, 3);
    panel().custom("LINE").at(8, 2).length(8).with(field_def::bor_type, Border::none);
    panel().repeat({"LINE"}, 3, 3);
    fill_bytes(field_area(), 'x');
    display();
    ASSERT_EQ(mark("CELL", 1, colr::highlight), rc::ok);
    ASSERT_TRUE(is_highlighted("CELL"));
    // The mark is in the table of CELL while the request names LINE. Of the three starts only -1
    // brings the mark back from there.
    const std::pair<int, bool> cases[] = {{-2, false}, {-3, false}, {-1, true}};
    for (const auto& [start, shown] : cases) {
        const RECT area = rectangle("CELL");
        const HDC dc = GetDC(window_handle());
        // Paints over the mark by hand, so that the highlight can only be seen again if the
        // library redraws it.
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(window_handle(), dc);
        const RecordBuffer record = request("LINE");
        record.set(field_def::prog_off, start);
        EXPECT_EQ(call(Function::mark_field, record), rc::ok);
        dispatch_waiting_messages();
        EXPECT_EQ(is_highlighted("CELL"), shown) << start;
    }
}

// A field that is drawn again only when its text changes is drawn for its mark, and again when the mark goes.
TEST_F(FieldRequest, AMarkComesAndGoesOnAFieldDrawnOnlyOnChange) {
    panel()
        .custom("NOTE")
        .at(2, 2)
        .length(8)
        .with(field_def::bor_type, Border::none)
        .with(field_def::refresh_only_on_change);
    // The text stays the same from here on, so the mark alone has to cause both drawings.
    fill_bytes(field_area(), 'x');
    display();
    ASSERT_EQ(mark("NOTE", 0, colr::highlight), rc::ok);
    EXPECT_TRUE(is_highlighted("NOTE"));
    ASSERT_EQ(mark("NOTE", 0, 0), rc::ok);
    EXPECT_FALSE(is_highlighted("NOTE"));
}

TEST_F(FieldRequest, ANameIsAlsoLookedForInTheOwnersPanels) {
    panel().entry("OUTER").length(2).initial("up");
    window_record().set(window_def::ownr_id, 1); // its own owner, which ends the search all the same
    display();
    Conversation inner{"INNER"};
    inner.window_record().set(window_def::ownr_id, 1);
    inner.panel().entry("OTHER").length(2);
    inner.display();
    // Neither panel has this field, so the search goes on to the owner and must end there although
    // that window names itself as its owner.
    EXPECT_EQ(call(Function::get_field_data, request("NOBODY")), rc::not_found);
    EXPECT_EQ(data_of("OUTER", 2), "up");
}

TEST(ConvertSign, OverpunchesADigitAndTakesTheSignOffAgain) {
    configure("EBC", "1");
    // A digit with a minus is overpunched, 5 becoming N, and one with a plus stays. A question
    // mark asks for the way back: N gives 5 and a minus, { gives 0 and a plus.
    const std::pair<std::string, std::string> cases[] = {{"5-", "N-"}, {"5+", "5+"}, {"N?", "5-"}, {"{?", "0+"}};
    for (const auto& [given, answered] : cases) {
        const Guarded record{"...." + given};
        EXPECT_EQ(call(Function::convert_sign, record.address()), rc::ok);
        // Skips the four filler bytes in front of the digit and its sign.
        EXPECT_EQ(record.text().substr(4), answered);
    }
}

} // namespace
} // namespace wyn::test
