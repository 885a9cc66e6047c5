/*
 * Checks how field definitions are stored in the panel, found again, ordered and deleted, and how
 * selections and visible controls follow them. The tests send records through the library's calls
 * and then read back either the stored definitions or the panel's own lists. Field order and tab
 * order are kept apart: a field can be in the first without being in the second, and the tab order
 * may have empty positions, shown as 0. The first tests need just a hidden window, while the last
 * ones display a panel and look at real window handles.
 */
#include "core/panels/current.h"
#include "fields/records/field_definition.h"
#include "fields/records/field_selection.h"
#include "fields/records/selection_state.h"
#include "fields/records/tab_order.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

using Ids = std::vector<int>;

// All fields share the name F, so they are told apart by id. An id of 0 asks the library to choose
// one.
FieldBuilder entry(int id, int row) { return FieldBuilder{ControlKind::entry, "F"}.with(field_def::id, id).at(row, 0); }
// A definition that cannot be stored is also answered with ok, so success here does not prove that
// anything was stored.
void set(const FieldBuilder& field) { EXPECT_EQ(call(Function::set_field_def, field.record()), rc::ok); }
// The result is ignored, because some tests delete a field that is not there.
void remove(int id) { call(Function::delete_field, entry(id, 0).record()); }
// The ids come in the order in which the library walks through the fields, not sorted by number.
Ids stored_ids() { return words_of(all_definitions(Function::get_next_field_def, field_def::layout), field_def::id); }

class FieldDefinitions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(open_hidden_window(), rc::ok);
        ASSERT_EQ(PanelBuilder{"MAIN"}.define(), rc::ok);
    }
};

TEST_F(FieldDefinitions, NewFieldsTakeTheLowestFreeIdAndTheirPlaceByRow) {
    set(entry(3, 5));
    set(entry(0, 9));
    set(entry(0, 1).display_only());
    set(entry(0, 7));
    // The three fields without an id get 1, 2 and 4, as 3 is taken. Sorted by rows 1, 5, 7 and 9
    // that gives 2, 3, 4, 1; the display-only field 2 is missing from the tab order.
    EXPECT_EQ(stored_ids(), (Ids{2, 3, 4, 1}));
    EXPECT_EQ(current.panel.field_order().ids(), (Ids{2, 3, 4, 1}));
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{3, 4, 1}));
    EXPECT_EQ(field_definition(1)[field_def::fld_num], 4);
    EXPECT_EQ(field_definition(1)[field_def::tab_num], 3);
}

TEST_F(FieldDefinitions, SettingAnIdAgainNeverAddsASecondEntry) {
    for (const int id : {1, 2, 3}) set(entry(id, 10 * id));
    set(entry(3, 1));
    // The new row is stored but the entry keeps its place. With no_delete_on_resize, as in the
    // next change, the field does move to where its row puts it.
    EXPECT_EQ(stored_ids(), (Ids{1, 2, 3}));
    EXPECT_EQ(field_definition(3)[field_def::row], 1);
    set(entry(2, 0).with(field_def::no_delete_on_resize));
    EXPECT_EQ(stored_ids(), (Ids{2, 1, 3}));
}

TEST_F(FieldDefinitions, RecordsThatCannotBeStoredChangeNothing) {
    set(entry(1, 1));
    // A copy, because the image itself is what the calls below might change.
    const std::string before{as_text(current.panel.image())};
    set(entry(-1, 1));
    set(entry(9000, 1));
    set(entry(2, 1).with(field_def::caption.length(), -4));
    set(entry(2, 1).with(record_head::char_len, -2));
    set(entry(2, 1).with(field_def::occurrence, 2).with(field_def::base_id, 50));
    // An initial value this long fits neither when it replaces field 1 nor when it comes with a
    // new field 2.
    for (const int id : {1, 2}) set(entry(id, 1).initial(std::string(32700, 'x')));
    remove(2);
    EXPECT_EQ(as_text(current.panel.image()), before);
}

TEST_F(FieldDefinitions, DefaultsAreFilledIn) {
    set(entry(1, 1).with(field_def::fmt, "X(10)").with(field_def::max_len, -1).with(field_def::windowed_static));
    set(entry(2, 2).with(field_def::ctrl_type, ControlKind::list_box));
    // A maximum length of -1 is worked out from the format, and X(10) gives ten.
    EXPECT_EQ(field_definition(1)[field_def::max_len], 10);
    EXPECT_EQ(field_definition(1)[field_def::output], Protection::display_only);
    EXPECT_EQ(field_definition(2)[field_def::item_len], 1);
}

TEST_F(FieldDefinitions, AFieldIsFoundByNameByNumberOrAsTheCurrentOne) {
    set(entry(7, 1).with(field_def::name, "CITY").with(field_def::fmt, "X(9)").initial("Stockholm"));
    set(entry(8, 2));
    RecordBuffer record = request(field_def::layout);
    const auto found = [&](int id, std::string_view name, int number) {
        // Each search starts from a fresh request, so that nothing found earlier can help the next
        // one.
        record = request(field_def::layout);
        record.set(field_def::id, id);
        if (!name.empty()) record.set(field_def::name, name);
        record.set(field_def::fld_num, number);
        return call(Function::get_field_def, record) == rc::ok ? record[field_def::id] : 0;
    };
    EXPECT_EQ(found(7, "", 0), 7);
    // -1 asks for the current field. That is still 8, the last one set, as the search by id before
    // it did not change it. The search by name below does, so the second -1 gives 7.
    EXPECT_EQ(found(-1, "", 0), 8);
    EXPECT_EQ(found(0, "CITY", 2), 7);
    EXPECT_EQ(found(-1, "", 0), 7);
    EXPECT_EQ(found(0, "", 2), 8);
    // A name, even a blank one, goes before the number, so field 2 in the order is not tried.
    EXPECT_EQ(found(0, " ", 2), 0);
    EXPECT_EQ(found(0, "", 3), 0);

    record = entry(7, 0).with(field_def::caption, "--").initial("????").record();
    call(Function::get_field_def, record);
    // The caller's lengths limit the answer: two bytes for the caption and four for the value.
    // Stockholm is cut to Stoc, and the record does not grow.
    EXPECT_EQ(record.part(Part::variable).size(), 6u);
    EXPECT_EQ(record[field_def::initial_val], "Stoc");
}

TEST_F(FieldDefinitions, AWalkGoesOnAtAnEntryAfterADeletion) {
    set(entry(1, 1).initial("makes this entry longer"));
    for (const int id : {2, 3, 4}) set(entry(id, id));
    const RecordBuffer record = request(field_def::layout);
    // A return code of -1 in the record starts the walk at the first entry.
    record.set(record_head::ret_code, -1);
    for (int step = 0; step < 2; ++step) call(Function::get_next_field_def, record);
    remove(1);
    ASSERT_EQ(call(Function::get_next_field_def, record), rc::ok);
    // Two entries were read, so the third is next, and with field 1 gone the third is 4. A
    // position kept in bytes could point into the middle of an entry, since the deleted one was
    // longer.
    EXPECT_EQ(record[field_def::id], 4);
    for (int step = 0; step < 2; ++step) EXPECT_EQ(call(Function::get_next_field_def, record), rc::not_found);
}

TEST_F(FieldDefinitions, AnOccurrenceOwnsOnlyItsFirstItemsAndNeedsItsBase) {
    set(entry(1, 1).size(7));
    set(entry(2, 2).with(field_def::occurrence, 2).with(field_def::base_id, 1));
    set(entry(3, 3));
    set(entry(2, 8).size(20));
    EXPECT_EQ(field_definition(2)[field_def::row], 8);
    // The width stays that of the base field, 7 given in tenths, while the row belongs to the
    // occurrence itself.
    EXPECT_EQ(field_definition(2)[field_def::width], 70);
    EXPECT_EQ(field_definition(1)[field_def::row], 1);
    // As a damaged file may have it: an occurrence of an occurrence.
    const RecordView occurrence = current.panel.field(2).place().view();
    occurrence.set(field_def::base_id, 2);
    EXPECT_FALSE(select_field(2));
    occurrence.set(field_def::base_id, 1);

    store_field_prog_off(current.panel.field(1), 120);
    store_field_prog_off(current.panel.field(2), 40000);
    // 40000 does not fit a short word, so the base and its occurrence go over to the long one
    // together. The -1 sends the reader there, even for the base's small 120.
    EXPECT_EQ(field_definition(1)[field_def::prog_off], -1);
    EXPECT_EQ(field_definition(1)[field_def::prog_off_l], 120);

    // Takes the occurrence with it, as that cannot stand without its base.
    remove(1);
    EXPECT_FALSE(select_field(2));
    EXPECT_EQ(stored_ids(), (Ids{3}));
}

TEST_F(FieldDefinitions, DeletingLowersTheEffectiveProgramCountButNotBelowZero) {
    set(entry(1, 1));
    remove(1);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt], 0);
    set(entry(1, 1).with(field_def::prog_num, -1).with(field_def::prog_num_l, 50000));
    remove(1);
    // The -1 says that the count is in the long word, where it went from 50000 to 49999.
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt], -1);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_cnt_l], 49999);
}

// No program's data is longer than a long word counts: a field that ends beyond it takes the panel that far.
TEST_F(FieldDefinitions, AFieldAtTheFarEndOfTheDataMakesThePanelAsLongAsItCanBe) {
    set(entry(1, 1)
            .with(field_def::prog_off, -1)
            .with(field_def::prog_off_l, INT32_MAX - 5)
            .with(field_def::prog_len, 10));
    // The end would be INT32_MAX + 5, which overflows; the length stops at the largest value
    // instead.
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_len], -1);
    EXPECT_EQ(panel_definition("MAIN")[panel_def::prog_len_l], INT32_MAX);
}

TEST_F(FieldDefinitions, TabPositionsFollowTabNumOutputAndGroups) {
    set(entry(1, 1).with(field_def::group_id, 1));
    set(entry(2, 3).with(field_def::group_id, 1));
    set(entry(3, 2));
    set(entry(4, 0).with(field_def::tab_num, 6));
    // The group keeps 2 next to 1 although 3 has the smaller row. Position 6 for field 4 leaves
    // two empty positions before it.
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{1, 2, 3, 0, 0, 4}));
    set(entry(3, 2).display_only());
    set(entry(1, 1).with(field_def::tab_num, 3));
    // Taking 3 out closes its place. Field 1 then moves into the empty third position, so 4 is not
    // pushed back.
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{2, 0, 1, 4}));
    set(entry(3, 2));
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{2, 0, 1, 3, 4}));
    // The empty position is counted too.
    EXPECT_EQ(call(Function::get_tab_count), 5);
}

// An output field given a tab position is in the tab order already when it becomes an input field.
TEST_F(FieldDefinitions, AFieldIsNeverTwiceInTheTabOrder) {
    set(entry(1, 1));
    set(entry(2, 2).display_only().with(field_def::tab_num, 2));
    set(entry(2, 2));
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{1, 2}));
}

// A position before the first is no position, and one the list cannot grow to puts the field last.
TEST_F(FieldDefinitions, ATabNumOutsideTheListGivesTheNaturalOrTheLastPlace) {
    set(entry(1, 1));
    set(entry(3, 5));
    set(entry(2, 3).with(field_def::tab_num, -2));
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{1, 2, 3}));
    remove(2);
    set(entry(2, 3).with(field_def::tab_num, 20000));
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{1, 3, 2}));
    // The stored number is the place the field really got, not the 20000 asked for.
    EXPECT_EQ(current.panel.field(2)[field_def::tab_num], 3);
}

// FLD-NUM lags behind a field put in front of it; the field still follows what is before it by row and column.
TEST_F(FieldDefinitions, AFieldThatJoinsTheTabOrderFollowsTheFieldsBeforeIt) {
    set(entry(1, 5).display_only());
    set(entry(2, 1));
    set(entry(3, 3));
    const Field late = current.panel.field(1);
    ASSERT_EQ(late[field_def::fld_num], 1);
    add_field_to_tab_order(late);
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{2, 3, 1}));
}

TEST_F(FieldDefinitions, TabStepsWrapAsThePanelSaysAndAlwaysEnd) {
    set(entry(1, 1));
    set(entry(2, 2).with(field_def::output, Protection::greyed).with(field_def::tab_num, 2));
    set(entry(3, 3).with(field_def::tab_num, 4));
    // The greyed field at position 2 and the empty position 3 are both stepped over.
    EXPECT_EQ(next_tab_field(1), 3);
    const std::tuple<CursorWrap, bool, TabWrap> cases[] = {{CursorWrap::wrap, true, TabWrap::none},
                                                           {CursorWrap::none, false, TabWrap::none},
                                                           {CursorWrap::wrap_and_report, true, TabWrap::wrapped}};
    for (const auto& [wrap, wraps, state] : cases) {
        current.panel.set(panel_def::curs_wrap, wrap);
        EXPECT_EQ(next_tab_field(3), wraps ? 1 : 3);
        EXPECT_EQ(previous_tab_field(1), wraps ? 3 : 1);
        EXPECT_EQ(get_tab_wrap_state(), state);
    }
    for (const int id : {1, 3}) current.panel.field(id).set(field_def::output, Protection::hidden);
    // No field can take the cursor now, so the search gives back the field it started from.
    EXPECT_EQ(next_tab_field(3), 3);
}

TEST_F(FieldDefinitions, ASelectionIsMirroredOnlyIntoTheFieldsOwnBytes) {
    set(FieldBuilder{ControlKind::check_box, "BOX"}.values("Y", "N").with(field_def::prog_num, 2));
    const Guarded value{"?"};
    const Guarded states{"....."};
    call(Function::set_panel_fields, value.address());
    call(Function::set_panel_states, states.address());
    ASSERT_TRUE(select_field(1));
    set_item_selected(true, 0);
    EXPECT_EQ(value.text(), "Y");
    set_item_selected(false, 0);
    EXPECT_EQ(value.text(), "N");

    set(FieldBuilder{ControlKind::list_box, "LIST"}
            .items({"aa", "bb", "cc"})
            .with(field_def::prog_num, 3)
            .with(field_def::prog_len, 0));
    // For a list, 0 stands for no entry, so these calls leave the states and the selection alone.
    // Entries count from 1.
    set_item_selected(true, 0);
    set_item_selected(true, find_list_entry("cc"));
    for (const bool on : {true, false}) set_item_selected(on, 0);
    EXPECT_EQ(is_item_selected(), 3);
    // The box has the second byte through its prog_num of 2. The list starts at the third, so its
    // third entry, cc, has the fifth.
    EXPECT_EQ(states.text(), ".n..y");
    // A panel file may bring entries of no length; they count as one byte long.
    current.field.set(field_def::item_len, 0);
    // Read one byte at a time, aabbcc has its first b as the third entry.
    EXPECT_EQ(find_list_entry("b"), 3);

    remove(2);
    set(FieldBuilder{ControlKind::list_box, "OTHER"});
    // The new list takes over the freed id 2 but must not inherit the selection kept for the
    // deleted one.
    EXPECT_EQ(is_item_selected(), 0);
}

using ShownFields = LibraryTest;

TEST_F(ShownFields, ACaptionChangesInPlaceButANewSizeMakesANewControlInTheSameState) {
    panel().button("OK", key::enter);
    panel().entry("NAME").with(field_def::output, Protection::protect);
    display();
    const HWND button = control("OK");
    call(Function::set_field_def, panel().field("OK").caption("Done").record());
    // The same handle shows that the button was kept and only its text changed.
    EXPECT_EQ(control("OK"), button);
    EXPECT_EQ(text_of(button), "Done");

    const HWND edit = control("NAME");
    call(Function::set_field_def, panel().field("NAME").size(30).record());
    EXPECT_FALSE(IsWindow(edit));
    // The changed size has destroyed the old control; displaying the panel creates the new one,
    // which has to be read-only again.
    display();
    EXPECT_NE(GetWindowLongA(control("NAME"), GWL_STYLE) & ES_READONLY, 0);
}

TEST_F(ShownFields, AMovableControlIsMovedAndADeletedOneDestroyed) {
    panel().button("OK", key::enter).at(2, 2).with(field_def::no_delete_on_resize);
    display();
    const HWND button = control("OK");
    const RECT before = rectangle_of(button);
    call(Function::set_field_def, panel().field("OK").at(5, 2).record());
    // Three rows further down, at sixteen pixels a row.
    EXPECT_EQ(rectangle_of(button).top, before.top + 3 * 16);
    call(Function::delete_field, panel().field("OK").record());
    EXPECT_FALSE(IsWindow(button));
}

// The old place counts also when this change is the one that makes the field movable.
TEST_F(ShownFields, AControlMadeMovableByTheChangeIsMovedFromWhereItStood) {
    panel().button("OK", key::enter).at(2, 2);
    display();
    const HWND button = control("OK");
    const RECT before = rectangle_of(button);
    call(Function::set_field_def, panel().field("OK").at(5, 2).with(field_def::no_delete_on_resize).record());
    ASSERT_TRUE(IsWindow(button));
    EXPECT_EQ(rectangle_of(button).top, before.top + 3 * 16);
}

} // namespace
} // namespace wyn::test
