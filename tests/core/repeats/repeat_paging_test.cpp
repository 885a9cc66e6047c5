#include "tests/core/repeats/table_test.h"
#include "tests/support/looks.h"

#include <chrono>

namespace wyn::test {
namespace {

class RepeatPaging : public TableTest {
protected:
    static RecordBuffer request(int id = 1) {
        RecordBuffer record{repeat_ext::layout};
        record.set(repeat_ext::id, id);
        return record;
    }
    static RecordView longs(const RecordBuffer& record) { return repeat_ext::tail(record.view()).long_data; }

    // Rows `first` + 1 and on, in a block of their own that ends at a no-access page.
    RecordBuffer block_request(int first, int count) {
        std::string rows;
        for (int row = first + 1; row <= first + count; ++row) rows += item_name(row) + "000";
        block_ = std::make_unique<Guarded>(rows);
        RecordBuffer record = request();
        record.set(repeat_ext::block_sw, repeat_ext::data_at_pointers);
        record.set(repeat_ext::field_ptr, block_->address());
        record.set(repeat_ext::block_disp, first);
        record.set(repeat_ext::block_occs, count);
        return record;
    }

    // The same block placed by its long displacement, as a program does far from the base.
    RecordBuffer far_block_request(int first, int count) {
        RecordBuffer record = block_request(first, count);
        record.set(repeat_ext::block_sw, -repeat_ext::data_at_pointers);
        longs(record).set(repeat_ext::block_disp_l, first);
        return record;
    }

    // A block at the base that sends the group on to `row`, with the table's total.
    RecordBuffer far_move(int row, int total) {
        RecordBuffer record = far_block_request(0, 20);
        record.set(repeat_ext::disp_sw, repeat_ext::use_long);
        record.set(repeat_ext::total_sw, repeat_ext::use_long);
        longs(record).set(repeat_ext::new_disp_l, row);
        longs(record).set(repeat_ext::total_occs_l, total);
        return record;
    }

    // What a program does on the key "more": a block around the rows that are wanted.
    void supply_block_of(int total) {
        const RecordBuffer place = request();
        const int wanted = call(Function::get_repeat_ext, place) == rc::ok ? longs(place)[repeat_ext::new_disp_l] : 0;
        first_in_block_ = std::max(wanted - 5, 0);
        const RecordBuffer record = far_block_request(first_in_block_, std::min(20, total - first_in_block_));
        record.set(repeat_ext::total_sw, repeat_ext::use_long);
        longs(record).set(repeat_ext::total_occs_l, total);
        ASSERT_EQ(call(Function::set_repeat_ext, record), rc::ok);
    }

    // Answers how many blocks were asked for.
    int converse_with_rows(int total) {
        int blocks = 0;
        for (; converse_on() == key::more; ++blocks) {
            EXPECT_EQ(data()[converse_data::menu_id], 1);
            supply_block_of(total);
        }
        return blocks;
    }

    // A table of five rows with a scroll bar, its rows supplied a block at a time.
    void table_of(int total) {
        add_scroll_bar(table(5, 5));
        open();
        supply_block_of(total);
    }

    void drags_thumb_to(int percent) {
        user().does([this, percent] {
            PostMessageA(window_handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, percent),
                         reinterpret_cast<LPARAM>(control("BAR")));
        });
    }

    void show_file(RepeatBuilder& repeat, std::string_view name) {
        RecordBuffer& record = repeat.with(repeat_def::base_ids, words({1, 2})).record();
        record.resize(Part::variable, 4 + 84);
        name_file(record, name);
    }
    static void name_file(const RecordBuffer& record, std::string_view name) {
        const RecordView source = repeat_def::source(record);
        source.set(repeat_def::file_ind, repeat_def::from_file);
        source.set(repeat_def::file_len, 80);
        source.set(repeat_def::file_name, name);
    }
    static std::string numbered_lines(int count) {
        std::string text;
        for (int line = 1; line <= count; ++line) text += item_name(line) + "001 and what is not shown\r\n";
        return text;
    }
    // A table of five rows showing a file of `count` numbered lines from the row after `top`.
    void shows_lines(int count, int top = 0) {
        write_file("lines.txt", numbered_lines(count));
        show_file(table(5, 5).with(repeat_def::vert_disp, top), "lines.txt");
        display();
    }
    static void sends_to(int top) {
        const RecordBuffer record = request();
        record.set(repeat_ext::disp_sw, repeat_ext::use_word);
        record.set(repeat_ext::new_disp, top);
        call(Function::set_repeat_ext, record);
    }

    std::unique_ptr<Guarded> block_;
    int first_in_block_ = 0;
};

TEST_F(RepeatPaging, PagesThroughAHundredThousandRowsThatTheProgramHolds) {
    constexpr int total = 100000;
    table_of(total);

    user().presses(page_down, 4).presses(enter);
    EXPECT_EQ(converse_with_rows(total), 1);
    EXPECT_EQ(item_on_screen(1), item_name(21));

    drags_thumb_to(50);
    user().presses(page_up, 2).presses(enter);
    EXPECT_EQ(converse_with_rows(total), 2);
    EXPECT_EQ(item_on_screen(1), item_name(49997 - 10 + 1));

    drags_thumb_to(100);
    user().presses(page_down).presses(down_arrow, 9).types("last").presses(enter);
    EXPECT_EQ(converse_with_rows(total), 1);
    EXPECT_EQ(item_on_screen(4), item_name(total - 1));
    EXPECT_EQ(block_->text().substr((total - 1 - first_in_block_) * row_length), "last  000");
    const RecordBuffer place = request();
    call(Function::get_repeat_ext, place);
    EXPECT_EQ(longs(place)[repeat_ext::next_occ_l], total);

    drags_thumb_to(0);
    user().presses(enter);
    EXPECT_EQ(converse_with_rows(total), 1);
    EXPECT_EQ(item_on_screen(1), item_name(1));
}

TEST_F(RepeatPaging, AThumbThatJumpsFromTheTopAsksForABlockAndKeepsTheEdit) {
    table_of(100000);
    user().types("kept");
    drags_thumb_to(90);
    EXPECT_EQ(converse(), key::more);
    EXPECT_TRUE(block_->text().starts_with("kept  "));
}

TEST_F(RepeatPaging, RowsBeyondAShortBlockHaveNoDataAndTakeNoInput) {
    table(5, 5);
    open();
    const RecordBuffer record = block_request(0, 2);
    record.set(repeat_ext::total_sw, repeat_ext::use_word);
    record.set(repeat_ext::total_occs, 2);
    call(Function::set_repeat_ext, record);
    user().presses(down_arrow, 4).presses(page_down).presses(down_arrow, 4).presses(enter);
    EXPECT_EQ(converse(), key::enter);
    EXPECT_EQ(data()[converse_data::last_occurs], 2);
    EXPECT_EQ(item_on_screen(3), "");
}

TEST_F(RepeatPaging, AFarBlockDoesNotInheritTheChoicesOfAnother) {
    panel().check_box("MARK", "x").at(2, 2).size(4, 1);
    panel().repeat({"MARK"}, 1, 1);
    open();
    const auto show_row = [&](int index, const Guarded& value) {
        const RecordBuffer record = request();
        record.set(repeat_ext::block_sw, -repeat_ext::data_at_pointers);
        record.set(repeat_ext::field_ptr, value.address());
        record.set(repeat_ext::block_occs, 1);
        record.set(repeat_ext::disp_sw, repeat_ext::use_long);
        record.set(repeat_ext::total_sw, repeat_ext::use_long);
        longs(record).set(repeat_ext::block_disp_l, index);
        longs(record).set(repeat_ext::new_disp_l, index);
        longs(record).set(repeat_ext::total_occs_l, 100000);
        call(Function::set_repeat_ext, record);
    };
    const Guarded ticked{"y"}, empty{std::string(1, '\0')};
    show_row(40000, ticked);
    EXPECT_EQ(SendMessageA(control("MARK"), BM_GETCHECK, 0, 0), BST_CHECKED);
    show_row(50000, empty);
    EXPECT_EQ(SendMessageA(control("MARK"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// Its values are those of the block, but its colours and types those of the whole table.
TEST_F(RepeatPaging, ABlockMayLieInTheRecordWithItsColoursAndTypes) {
    constexpr COLORREF green = RGB(0, 200, 0);
    table(6, 2);
    open();
    RecordBuffer record = block_request(2, 2);
    record.set(repeat_ext::block_sw, repeat_ext::data_in_record);
    record.set(repeat_ext::disp_sw, repeat_ext::use_word);
    record.set(repeat_ext::new_disp, 2);
    record.set(repeat_ext::field_len, 2 * row_length);
    record.set(repeat_ext::colr_len, 7);
    record.set(repeat_ext::type_len, 7);
    record.set(repeat_ext::long_len, 0);
    record.resize_tail(2 * row_length + 7 + 7);
    const Guarded kept{record.all_bytes()};
    const repeat_ext::Tail areas = repeat_ext::tail(RecordView::of(kept.address()));
    copy_bytes(areas.field, block_->bytes());
    areas.colr[6] = define_colour(0, green);
    areas.type[5] = 'g';
    ASSERT_EQ(call(Function::set_repeat_ext, kept.address()), rc::ok);

    user().types("typed").presses(enter);
    converse();
    EXPECT_EQ(as_text(areas.field), "typed 000" + item_name(4) + "000");
    EXPECT_FALSE(IsWindowEnabled(control("QTY", 1)));
    EXPECT_TRUE(IsWindowEnabled(control("QTY", 2)));
    EXPECT_EQ(pixel_at(control("ITEM", 2), 55, 6), green);
    EXPECT_NE(pixel_at(control("ITEM", 1), 55, 6), green);
}

TEST_F(RepeatPaging, ABlockMayLieInThePanelsOwnAreasOrHaveNoData) {
    table(2, 2);
    fill_rows(2);
    type_area()[3] = 'g';
    open();
    const RecordBuffer record = block_request(50, 2);
    record.set(repeat_ext::block_sw, repeat_ext::data_in_panel_areas);
    record.set(repeat_ext::disp_sw, repeat_ext::use_word);
    record.set(repeat_ext::new_disp, 50);
    record.set(repeat_ext::total_sw, repeat_ext::use_word);
    record.set(repeat_ext::total_occs, 100);
    call(Function::set_repeat_ext, record);
    user().presses(down_arrow).types("typed").presses(enter);
    converse();
    EXPECT_EQ(item_on_screen(1), item_name(1));
    EXPECT_EQ(value_of("ITEM", 2), "typed ");
    EXPECT_FALSE(IsWindowEnabled(control("QTY", 2)));

    record.set(repeat_ext::block_sw, repeat_ext::no_data);
    call(Function::set_repeat_ext, record);
    user().types("other").presses(page_down);
    EXPECT_EQ(converse_on(), key::more);
    EXPECT_EQ(value_of("ITEM", 1) + value_of("ITEM", 2), item_name(1) + "typed ");
    EXPECT_TRUE(IsWindowEnabled(control("QTY", 2)));
}

TEST_F(RepeatPaging, AWindowHasPagesOfItsOwn) {
    panel().entry("NAME").length(5);
    window_record().set(window_def::sbar_sw, ScrollBars::paging);
    window_record().set(window_def::tot_height, 24);
    display();
    const RecordBuffer record = request(-1);
    record.set(repeat_ext::total_sw, repeat_ext::use_long);
    longs(record).set(repeat_ext::next_occ_l, 50001);
    longs(record).set(repeat_ext::total_occs_l, 100000);
    EXPECT_EQ(call(Function::set_repeat_ext, record), rc::ok);
    EXPECT_EQ(GetScrollPos(window_handle(), SB_VERT), 50);

    record.set(repeat_ext::next_occ, 3);
    call(Function::set_repeat_ext, record);
    user().does([&] { PostMessageA(window_handle(), WM_VSCROLL, SB_PAGEDOWN, 0); });
    EXPECT_EQ(converse(), key::more);
    EXPECT_EQ(call(Function::get_repeat_ext, record), rc::ok);
    EXPECT_EQ(record[repeat_ext::next_occ], 4);
    EXPECT_EQ(longs(record)[repeat_ext::next_occ_l], 4);
}

// The bar counts the rows that lie beyond the visible ones. A table that the program shortens below them and
// pushes down has none, and shows its thumb at the top.
TEST_F(RepeatPaging, TheBarOfATableShorterThanItsRowsStaysAtTheTop) {
    add_scroll_bar(table(5, 5));
    fill_rows(5);
    display();
    const RecordBuffer record = request();
    record.set(repeat_ext::total_sw, repeat_ext::use_word);
    record.set(repeat_ext::total_occs, 3);
    record.set(repeat_ext::disp_sw, repeat_ext::use_word);
    record.set(repeat_ext::new_disp, 2);
    ASSERT_EQ(call(Function::set_repeat_ext, record), rc::ok);
    EXPECT_EQ(GetScrollPos(control("BAR"), SB_CTL), 0);
}

TEST_F(RepeatPaging, TwoGroupsHaveSlotsAndADeletedOneGivesItsUp) {
    for (const char* name : {"A", "B", "C"}) {
        panel().entry(name).length(9);
        panel().repeat({name}, 1, 1);
    }
    open();
    const RecordBuffer record = block_request(0, 1);
    const auto supply = [&](int id) {
        record.set(repeat_ext::id, id);
        return call(Function::set_repeat_ext, record);
    };
    EXPECT_EQ(supply(1), rc::ok);
    EXPECT_EQ(supply(2), rc::ok);
    EXPECT_EQ(supply(3), rc::not_found);
    EXPECT_EQ(supply(4), rc::not_found);
    call(Function::delete_repeat, definition(1));
    EXPECT_EQ(supply(3), rc::ok);
    EXPECT_EQ(call(Function::get_repeat_ext, request(3)), rc::not_found);
}

// A group whose block is empty keeps its slot while another is free, and one that loses its slot to another
// group no longer reaches that group's block.
TEST_F(RepeatPaging, AGroupWithAnEmptyBlockNeverSharesItsSlot) {
    for (const char* name : {"A", "B", "C"}) {
        panel().entry(name).length(9);
        panel().repeat({name}, 1, 1);
    }
    open();
    const Guarded for_a{"first    "}, for_b{"second   "}, for_c{"third    "};
    const auto supply = [&](int id, const Guarded& value, int occurrences) {
        RecordBuffer record = request(id);
        record.set(repeat_ext::block_sw, repeat_ext::data_at_pointers);
        record.set(repeat_ext::field_ptr, value.address());
        record.set(repeat_ext::block_occs, occurrences);
        return call(Function::set_repeat_ext, record);
    };
    // A's block is emptied, another group is given one, and A asks for its own again.
    const auto supplied_while_a_is_empty = [&](int id, const Guarded& value) {
        EXPECT_EQ(supply(1, for_a, 0), rc::ok);
        EXPECT_EQ(supply(id, value, 1), rc::ok);
        const auto again = supply(1, for_a, 1);
        display();
        return again;
    };
    EXPECT_EQ(supplied_while_a_is_empty(2, for_b), rc::ok);
    EXPECT_EQ(text_of(control("A", 1)), "first");
    EXPECT_EQ(text_of(control("B", 1)), "second");

    EXPECT_EQ(supplied_while_a_is_empty(3, for_c), rc::not_found);
    EXPECT_EQ(text_of(control("C", 1)), "third");
    EXPECT_EQ(text_of(control("B", 1)), "second");
}

// A displacement before the first row, or further from the base than sixteen bits can count.
TEST_F(RepeatPaging, ADisplacementTheGroupCannotHoldIsMadeGood) {
    table(50, 5);
    open();
    const RecordBuffer before = block_request(0, 20);
    before.set(repeat_ext::disp_sw, repeat_ext::use_word);
    before.set(repeat_ext::new_disp, -3);
    ASSERT_EQ(call(Function::set_repeat_ext, before), rc::ok);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 0);

    ASSERT_EQ(call(Function::set_repeat_ext, far_move(50000, 100000)), rc::ok);
    const RecordBuffer place = request();
    ASSERT_EQ(call(Function::get_repeat_ext, place), rc::ok);
    EXPECT_EQ(longs(place)[repeat_ext::new_disp_l], 50000);
    EXPECT_EQ(longs(place)[repeat_ext::block_disp_l], -1) << "no block";
    EXPECT_EQ(definition()[repeat_def::vert_disp], 0);
}

// With no block in hand, the block that the program supplies is taken wherever it begins.
TEST_F(RepeatPaging, ABlockIsTakenWhereverItBeginsWhenThereIsNone) {
    table(5, 5);
    open();
    ASSERT_EQ(call(Function::set_repeat_ext, far_move(50000, 100000)), rc::ok);

    ASSERT_EQ(call(Function::set_repeat_ext, far_block_request(49999, 20)), rc::ok);
    const RecordBuffer place = request();
    ASSERT_EQ(call(Function::get_repeat_ext, place), rc::ok);
    EXPECT_EQ(longs(place)[repeat_ext::block_disp_l], 49999);
    EXPECT_EQ(item_on_screen(1), item_name(50001));
}

// VERT-OCC counts the rows from the base, so it moves with the base, and the table still ends at the program's
// last row when the program does not tell the total again.
TEST_F(RepeatPaging, TheTableEndsAtTheProgramsLastRowAfterItsBaseMoved) {
    constexpr int total = 100000;
    table_of(total);
    drags_thumb_to(100);
    EXPECT_EQ(converse(), key::more);

    ASSERT_EQ(call(Function::set_repeat_ext, far_block_request(total - 20, 20)), rc::ok);
    user().presses(page_down).presses(enter);
    EXPECT_EQ(converse_on(), key::enter);
    EXPECT_EQ(item_on_screen(5), item_name(total));
}

// Each row of the table shows two occurrences.
TEST_F(RepeatPaging, ABlockMustCoverEveryOccurrenceOfTheVisibleRows) {
    table(50, 2).with(repeat_def::hor_occ, 2);
    open();
    call(Function::set_repeat_ext, block_request(0, 6));
    user().presses(page_down);
    EXPECT_EQ(converse(), key::more);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 4);
}

TEST_F(RepeatPaging, ShowsATextFileToItsEndAndBack) {
    write_file("lines.txt", numbered_lines(11) + "\f" + "end");
    show_file(table(5, 5), "lines.txt");
    user().presses(page_down).does([&] { EXPECT_EQ(item_on_screen(1), item_name(6)); });
    user().presses(page_down, 3).presses(enter);
    converse();
    EXPECT_EQ(definition()[repeat_def::vert_occ], 13);
    EXPECT_EQ(item_on_screen(3), item_name(11));
    EXPECT_EQ(item_on_screen(4), "");
    EXPECT_EQ(item_on_screen(5), "end");

    user().presses(page_up).presses(up_arrow).presses(enter);
    converse_on();
    EXPECT_EQ(item_on_screen(1), item_name(3));
}

// Moving down onto a row that turns out to lie past the end of the file keeps the last page that is shown.
TEST_F(RepeatPaging, TheCursorStopsAtTheEndOfAFileWhereItsRowsDo) {
    write_file("lines.txt", numbered_lines(7));
    show_file(table(5, 5), "lines.txt");
    user().presses(down_arrow, 8).types("x").presses(enter);
    converse();
    EXPECT_EQ(definition()[repeat_def::vert_disp], 2);
    EXPECT_EQ(item_on_screen(1), item_name(3));
    EXPECT_EQ(item_on_screen(5).front(), 'x');
}

TEST_F(RepeatPaging, AFileLongerThanFirstAssumedGrowsAndAnotherFileReplacesIt) {
    write_file("long.txt", numbered_lines(1500));
    write_file("short.txt", "only\n");
    show_file(table(5, 5), "long.txt");
    display();
    const RecordBuffer move = request();
    move.set(repeat_ext::disp_sw, repeat_ext::use_word);
    for (int top = 5; top <= 1400; top += 5) {
        move.set(repeat_ext::new_disp, top);
        call(Function::set_repeat_ext, move);
    }
    EXPECT_EQ(item_on_screen(5), item_name(1405));
    EXPECT_GT(definition()[repeat_def::vert_occ], 1405);

    const RecordBuffer changed = definition();
    RecordBuffer whole{repeat_def::layout};
    copy_part(whole, changed, Part::numeric);
    whole.assign(repeat_def::base_ids, words({1, 2}));
    name_file(whole, "short.txt");
    call(Function::set_repeat_def, whole);
    display();
    EXPECT_EQ(definition()[repeat_def::vert_occ], 1);
    EXPECT_EQ(item_on_screen(1), "only");
}

TEST_F(RepeatPaging, AThumbReachesTheLastOfThirtyMillionRows) {
    constexpr int total = 30000000;
    table_of(total);
    drags_thumb_to(100);
    user().presses(enter);
    EXPECT_EQ(converse_with_rows(total), 1);
    EXPECT_EQ(item_on_screen(5), item_name(total));
    EXPECT_EQ(GetScrollPos(control("BAR"), SB_CTL), 100);
}

TEST_F(RepeatPaging, TwoGroupsTakeTurnsEachWithItsOwnFile) {
    const auto lines = [](char mark) {
        std::string text;
        for (int line = 1; line <= 20; ++line) text += mark + format_long(line, 5) + "\n";
        return text;
    };
    write_file("one.txt", lines('a'));
    write_file("two.txt", lines('b'));
    for (const char* name : {"A", "B"}) panel().entry(name).at(2, name[0] == 'A' ? 2 : 20).picture("X(6)").size(8, 2);
    for (const int id : {1, 2}) {
        RecordBuffer& record =
            panel().repeat({id == 1 ? "A" : "B"}, 3, 3).with(repeat_def::base_ids, words({id})).record();
        record.resize(Part::variable, 2 + 84);
        name_file(record, id == 1 ? "one.txt" : "two.txt");
    }
    display();
    const auto move = [&](int id, int top) {
        RecordBuffer record = request(id);
        record.set(repeat_ext::disp_sw, repeat_ext::use_word);
        record.set(repeat_ext::new_disp, top);
        call(Function::set_repeat_ext, record);
    };
    move(1, 3);
    move(2, 3);
    move(1, 6);
    EXPECT_EQ(text_of(control("A", 1)), "a00007");
    EXPECT_EQ(text_of(control("B", 1)), "b00004");
    move(2, 0);
    move(1, 3);
    EXPECT_EQ(text_of(control("A", 3)), "a00006");
    EXPECT_EQ(text_of(control("B", 3)), "b00003");
}

// Until its end is met, a file is taken to have a hundred rows more than the group has reached.
TEST_F(RepeatPaging, AFileCountsNoFurtherThanSixteenBitsCanHold) {
    shows_lines(20);
    const RecordBuffer record = request();
    record.set(repeat_ext::total_sw, repeat_ext::use_word);
    record.set(repeat_ext::total_occs, 31950);
    record.set(repeat_ext::disp_sw, repeat_ext::use_word);
    record.set(repeat_ext::new_disp, 31900);
    call(Function::set_repeat_ext, record);
    EXPECT_EQ(definition()[repeat_def::vert_occ], 32000);
    EXPECT_EQ(item_on_screen(1), item_name(6));
}

// Until its end is met, a file is read at most a page beyond the rows in hand, the first time from its first
// row; and the group keeps a hundred rows in hand beyond the one it was asked for.
TEST_F(RepeatPaging, AFileIsReadNoFurtherThanAPageAheadOfItsRows) {
    shows_lines(100, 50);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 5);
    EXPECT_EQ(item_on_screen(1), item_name(6));

    sends_to(1300);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 10);
    EXPECT_EQ(definition()[repeat_def::vert_occ], 1499);
    EXPECT_EQ(item_on_screen(1), item_name(11));
}

// Once the end is known, rows asked for beyond it give the last page, numbered as the file numbers its lines.
TEST_F(RepeatPaging, RowsAskedForPastTheEndOfAFileGiveItsLastPage) {
    shows_lines(20);
    for (const int top : {5, 10, 15, 20, 100}) sends_to(top);
    EXPECT_EQ(definition()[repeat_def::vert_occ], 20);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 15);
    EXPECT_EQ(item_on_screen(1), item_name(16));
}

// A block that moves the base on counts the rows of the table from there, though the total is not given again.
TEST_F(RepeatPaging, AFarBlockCountsTheRowsLeftFromItsNewBase) {
    table(50, 5);
    open();
    const RecordBuffer first = far_block_request(0, 20);
    first.set(repeat_ext::total_sw, repeat_ext::use_long);
    longs(first).set(repeat_ext::total_occs_l, 30000);
    ASSERT_EQ(call(Function::set_repeat_ext, first), rc::ok);
    EXPECT_EQ(definition()[repeat_def::vert_occ], 30000);

    const RecordBuffer distant = far_block_request(25000, 20);
    distant.set(repeat_ext::disp_sw, repeat_ext::use_long);
    longs(distant).set(repeat_ext::new_disp_l, 25000);
    ASSERT_EQ(call(Function::set_repeat_ext, distant), rc::ok);
    EXPECT_EQ(definition()[repeat_def::vert_disp], 16000);
    EXPECT_EQ(definition()[repeat_def::vert_occ], 21000);
    EXPECT_EQ(item_on_screen(1), item_name(25001));
}

// The best of many turns, so that a busy machine does not decide the outcome.
std::chrono::nanoseconds time_of_a_page_scroll(Conversation& table, int rows) {
    table.panel().custom("ITEM").at(1, 2).length(6);
    table.panel().check_box("MARK", "x").at(1, 12).size(4, 1);
    table.panel().repeat({"ITEM", "MARK"}, rows, 10);
    table.display();
    RecordBuffer move{repeat_ext::layout};
    move.set(repeat_ext::disp_sw, repeat_ext::use_word);
    auto best = std::chrono::nanoseconds::max();
    for (int turn = 1; turn <= 100; ++turn) {
        move.set(repeat_ext::new_disp, rows - 10 - turn % 9 * 10);
        const auto start = std::chrono::steady_clock::now();
        call(Function::set_repeat_ext, move);
        best = std::min(best, std::chrono::nanoseconds{std::chrono::steady_clock::now() - start});
    }
    EXPECT_EQ(table.value_of("MARK", rows), "n");
    return best;
}

TEST(RepeatCost, APageScrollCostsTheSameWithThirtyThousandRowsAsWithAHundred) {
    Conversation few{"FEW"};
    Conversation many{"MANY"};
    const auto with_few = time_of_a_page_scroll(few, 100);
    EXPECT_LT(time_of_a_page_scroll(many, 30000).count(), 3 * with_few.count());
}

} // namespace
} // namespace wyn::test
