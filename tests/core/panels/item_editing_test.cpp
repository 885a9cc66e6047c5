/*
 * Sets, gets, deletes and walks the items of a panel through the library's calls, then looks at
 * the answers and at the panel image itself. The fixture opens a hidden window and defines the
 * panel MAIN, which becomes the current panel that the item calls work on. The first tests pin
 * down single rules about ids, order, sizes and lengths. The last one lets RandomEditor make long
 * runs of mixed calls and, after each call, compares the image with its own directory, counts and
 * lists and with the initial values the editor remembers.
 */
#include "core/panels/current.h"
#include "core/panels/image_check.h"
#include "tests/support/definitions.h"
#include "tests/support/library_test.h"
#include "wyn/records/property.h"

#include <map>
#include <random>
#include <set>

namespace wyn::test {
namespace {

using Ids = std::vector<int>;

class ItemEditing : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can count on a window
    // and a current panel.
    void SetUp() override {
        ASSERT_EQ(open_hidden_window(), rc::ok);
        ASSERT_EQ(PanelBuilder{"MAIN"}.define(), rc::ok);
    }

    // The return code is dropped, so a test can go on setting statics after the area is full.
    static void set_static(int id, int row, std::string_view text = "text") {
        call(Function::set_static_def, StaticBuilder{text}.with(static_def::id, id).at(row, 0).size(4).record());
    }
    static std::vector<RecordBuffer> statics() {
        return all_definitions(Function::get_next_static_def, static_def::layout);
    }
    static std::vector<RecordBuffer> groups() {
        return all_definitions(Function::get_next_group_def, group_def::layout);
    }
};

TEST_F(ItemEditing, RecordsOfEveryLengthAreCopiedOnlyAsFarAsBothSidesGo) {
    const struct {
        const Layout& layout;
        Function set, get;
    } kinds[] = {{panel_def::layout, Function::set_panel_def, Function::get_panel_def},
                 {field_def::layout, Function::set_field_def, Function::get_field_def},
                 {static_def::layout, Function::set_static_def, Function::get_static_def},
                 {group_def::layout, Function::set_group_def, Function::get_group_def}};
    int id = 0;
    for (const auto& kind : kinds) {
        // The character and numeric parts are made two bytes shorter than the layout, exactly as
        // long, and 40 bytes longer.
        for (const int change : {-2, 0, 40}) {
            // The item lengths go on claiming what the variable part has lost.
            RecordBuffer record{kind.layout};
            record.resize(Part::variable, 6);
            for (const Part part : {Part::character, Part::numeric})
                record.resize(part, record.part(part).size() + change);
            // The short record loses its item lengths as well and keeps just the lengths of its
            // parts.
            if (change < 0) record.resize(Part::lens, record_head::part_lengths_size);
            const Word first_word{Part::numeric, 0};
            record.set(first_word, ++id);
            // A name for each round makes the three panel rounds define three different panels.
            if (&kind.layout == &panel_def::layout) record.set(panel_def::name, Name{std::to_string(id)});

            const Guarded caller{record.all_bytes()};
            EXPECT_EQ(call(kind.set, caller.address()), rc::ok);
            // The get answers into the same memory the set has read, so a short record also limits
            // what may be written back.
            EXPECT_EQ(call(kind.get, caller.address()), rc::ok);
            EXPECT_EQ(RecordView::of(caller.address())[first_word], id);
            EXPECT_TRUE(is_sound_panel_image(current.panel.image())) << id;
        }
    }
}

TEST_F(ItemEditing, AStaticThatMovesKeepsItsIdAndTheOrder) {
    // The statics start on rows 10, 20 and 30. Then 3 goes up to row 5 and 1 goes down to row 25,
    // while 2 stays on row 20, which gives the order 3, 2, 1.
    for (const int id : {1, 2, 3}) set_static(id, 10 * id);
    set_static(3, 5, "moved up");
    set_static(1, 25);
    EXPECT_EQ(words_of(statics(), static_def::id), (Ids{3, 2, 1}));
    EXPECT_EQ(statics()[0][static_def::text], "moved up");
}

TEST_F(ItemEditing, AStaticIsFoundByItsCellOrByItsIdWithoutTheTopBit) {
    set_static(0, 4, "first");
    // Without an id the cell decides: this static has the same cell as the one before and replaces
    // it.
    set_static(0, 4, "second");
    // 0x8007 without its top bit is 7, the id under which the static is listed and later deleted.
    set_static(0x8007, 6);
    ASSERT_EQ(words_of(statics(), static_def::id), (Ids{0, 7}));
    EXPECT_EQ(statics()[0][static_def::text], "second");

    // No cell is given here, so the id has to find the static. The second delete shows that the
    // first one really removed it.
    const RecordBuffer named = StaticBuilder{""}.with(static_def::id, 7).record();
    EXPECT_EQ(call(Function::delete_static, named), rc::ok);
    EXPECT_EQ(call(Function::delete_static, named), rc::not_found);
}

// Each static comes once, in its turn, even where an earlier one has the same id.
TEST_F(ItemEditing, AWalkOverTheStaticsGivesEachOfThemOnce) {
    set_static(5, 4, "first");
    set_static(6, 8, "second");
    // The id is written straight into the stored static. A set call with id 5 would have changed
    // the first static instead of making a second one with the same id.
    current.panel.statics().back().set(static_def::id, 5);
    const std::vector<RecordBuffer> walked = statics();
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[0][static_def::text], "first");
    EXPECT_EQ(walked[1][static_def::text], "second");
}

// The window has no screen yet, and so has never been sized: its texts are measured by its cells.
TEST_F(ItemEditing, AStaticWithoutASizeIsMeasured) {
    call(Function::set_static_def, StaticBuilder{"one   "}.at(1, 0).record());
    call(Function::set_static_def, StaticBuilder{"one two three"}.at(2, 0).record());
    call(Function::set_static_def,
         StaticBuilder{"one two three"}.at(3, 0).size(6).with(static_def::type, StaticType::multi_line).record());
    const std::vector<RecordBuffer> stored = statics();
    // The blanks behind "one" must not widen the static, so the upper limit allows for three
    // letters and not for six.
    EXPECT_GT(stored.at(0)[static_def::width], 10);
    EXPECT_LT(stored.at(0)[static_def::width], 50) << "three letters of a cell or so each";
    EXPECT_GT(stored.at(1)[static_def::width], 2 * stored[0][static_def::width]);
    // This static has a width but no height. Thirteen characters do not fit on one line of that
    // width, so the height has to cover several lines.
    EXPECT_GE(stored.at(2)[static_def::height], 20);
}

TEST_F(ItemEditing, StaticsFillTheirAreaAndNoMore) {
    // Seventy texts of 972 bytes come to 68,040 bytes, more than the area takes. It holds 65 of
    // them, 63,180 bytes of text plus what the entries themselves need, and the calls that find no
    // room must leave the image sound.
    for (int id = 1; id <= 70; ++id) set_static(id, id, std::string(972, 'x'));
    EXPECT_EQ(statics().size(), 65u);
    EXPECT_TRUE(is_sound_panel_image(current.panel.image()));
}

// A part of negative length cannot be stored, whether the static is new or replaced.
TEST_F(ItemEditing, AStaticRecordWithANegativeLengthChangesNothing) {
    set_static(1, 2, "kept");
    const std::string before{as_text(current.panel.image())};
    for (const Word length : {record_head::num_len, record_head::char_len, record_head::var_len}) {
        // Id 1 aims at the static already on row 2, id 2 would be a new one on row 4.
        for (const int id : {1, 2}) {
            const RecordBuffer record = StaticBuilder{"new"}.with(static_def::id, id).at(id * 2, 0).record();
            record.set(length, -2);
            // The answer is ok all the same, so the comparison of the image bytes below is what
            // shows that nothing was stored.
            EXPECT_EQ(call(Function::set_static_def, record), rc::ok);
        }
    }
    EXPECT_EQ(as_text(current.panel.image()), before);
    EXPECT_TRUE(is_sound_panel_image(current.panel.image()));
}

TEST_F(ItemEditing, GroupsGetTheLowestFreeIdAndStandByRowAndColumn) {
    const auto set_group = [](int id, int col) {
        call(Function::set_group_def, GroupBuilder{{}}.with(group_def::id, id).at(5, col).record());
    };
    set_group(1, 10);
    set_group(2, 11);
    set_group(999, 12);
    // Id 0 asks for a free id. With 1, 2 and 999 taken it becomes 3, not 1000. The new group
    // shares its cell with group 1 without replacing it, unlike a static with id 0, and stands
    // behind it.
    set_group(0, 10);
    EXPECT_EQ(words_of(groups(), group_def::id), (Ids{1, 3, 2, 999}));
}

TEST_F(ItemEditing, AGroupGathersItsMembersInTheTabOrderAndLetsThemGo) {
    PanelBuilder panel{"MAIN"};
    for (const char* name : {"A", "B", "C", "D", "E"}) panel.entry(name);
    ASSERT_EQ(panel.define(), rc::ok);
    RecordBuffer oldest_layout = GroupBuilder{{}}.with(group_def::fld_ids, words({3, 77, 1, 5})).record();
    // Eight bytes leave room for four lengths and none for the items, so the count of 4 has to
    // tell how many ids the list holds.
    oldest_layout.resize(Part::lens, 8);
    oldest_layout.set(group_def::fld_cnt, 4);
    call(Function::set_group_def, oldest_layout);

    // No field has id 77, yet the group keeps it in its list; the tab order and the fields' group
    // ids pass over it.
    EXPECT_EQ(group_definition(1)[group_def::fld_ids], words({3, 77, 1, 5}));
    // The order was 1, 2, 3, 4, 5. Field 3 leads the group and keeps its place after 2; 1 and 5
    // are taken out and put behind it, and 4 closes the row.
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{2, 3, 1, 5, 4}));
    const auto group_ids = [] {
        return words_of(all_definitions(Function::get_next_field_def, field_def::layout), field_def::group_id);
    };
    EXPECT_EQ(group_ids(), (Ids{1, 0, 1, 0, 1}));
    call(Function::delete_group, group_definition(1));
    EXPECT_EQ(group_ids(), (Ids{0, 0, 0, 0, 0}));
}

// The members are gathered behind the first one that has a place of its own in the tab order.
TEST_F(ItemEditing, AGroupLedByAMemberThatIsNoTabStopStaysWhereItsNextMemberStands) {
    PanelBuilder panel{"MAIN"};
    for (const char* name : {"A", "B", "C", "D", "E"}) panel.entry(name);
    panel.field("C").with(field_def::no_tab_stop);
    ASSERT_EQ(panel.define(), rc::ok);
    RecordBuffer group = GroupBuilder{{}}.with(group_def::fld_ids, words({3, 2, 5})).record();
    group.set(group_def::fld_cnt, 3);
    call(Function::set_group_def, group);

    // Field 3 is not in the tab order, which was 1, 2, 4, 5. Field 2 is the next member and leads
    // instead, so 5 moves up from behind 4 to stand behind 2.
    EXPECT_EQ(current.panel.tab_order().ids(), (Ids{1, 2, 5, 4}));
}

// Makes random calls, and remembers what each field should then hold.
class RandomEditor {
public:
    // The seed settles the run of calls, so the seed and step in a failure message lead back to
    // the call that broke the image.
    explicit RandomEditor(unsigned seed) : random_{seed} {}

    void step() {
        const int id = below(25);
        // Kinds 11 to 15 all set a field. That makes 5 chances in 16 to set one against 2 to
        // delete one, so the panel tends to fill up.
        const int kind = below(16);
        // The newest step goes in front and the older text is cut to 60 characters, which keeps
        // the message short however long the run is.
        recent_steps_ = std::to_string(kind) + ':' + std::to_string(id) + ' ' + recent_steps_.substr(0, 60);
        switch (kind) {
        case 0:
        case 1: return delete_field(id);
        case 2: call(Function::set_static_def, placed(StaticBuilder{text()}, static_def::id, id).record()); return;
        case 3: call(Function::delete_static, placed(StaticBuilder{""}, static_def::id, id).record()); return;
        case 4: return set_group(id % 5);
        case 5: call(Function::delete_group, placed(GroupBuilder{{}}, group_def::id, id % 5).record()); return;
        case 6: return set_repeat(id % 3 + 1);
        case 7: call(Function::delete_repeat, RepeatBuilder{{}}.with(repeat_def::id, id % 3 + 1).record()); return;
        case 8: return set_panel();
        case 9:
        case 10: return set_property(id);
        default: return set_field(id);
        }
    }

    const std::string& recent_steps() const { return recent_steps_; }

    void expect_agreement() const {
        const Panel& panel = current.panel;
        ASSERT_TRUE(is_sound_panel_image(panel.image()));
        // The size worked out from what the image says about itself must match the bytes it really
        // has, so no bytes are missing or left over after an item has grown or shrunk.
        ASSERT_EQ(record_image_size(panel.image(), 0), panel.image().size());

        // A multiset keeps repeated ids, so a field listed twice in one of the orders makes the
        // comparisons below fail.
        std::multiset<int> ids;
        for (const size_t offset : entry_offsets(panel.area(Area::fields))) {
            const EntryPlace entry{panel, Area::fields, offset};
            const int id = entry.view()[field_def::id];
            // Looking up the id must lead back to this very entry. Two entries with one id would
            // fail here, since the lookup can give just one of their offsets.
            ASSERT_EQ(panel.field(id).place().offset, offset);
            // An occurrence has its first numbers to itself and nothing else.
            const bool is_occurrence = entry.view()[field_def::occurrence] > 1;
            ASSERT_TRUE(!is_occurrence || entry.bytes().size() == 26) << "field " << id;
            ids.insert(id);
        }
        ASSERT_EQ(panel[panel_def::fld_cnt], std::ssize(ids));
        const Bytes directory = panel.area(Area::field_directory);
        // Slot n - 1 belongs to id n, and the directory ends with the highest id in use. With
        // fields 2 and 5 it has five slots, of which the second and the fifth are not zero.
        // Deleting field 5 must therefore shorten it to two.
        ASSERT_EQ(directory.size() / sizeof(DirectorySlot), ids.empty() ? 0u : *ids.rbegin());
        for (size_t slot = 0; slot < directory.size() / sizeof(DirectorySlot); ++slot)
            ASSERT_EQ(load<DirectorySlot>(directory, slot * sizeof(DirectorySlot)) != 0, ids.contains(slot + 1));
        ASSERT_EQ(as_set(panel.field_order()), ids);
        // The tab order may leave fields out, so it has to be a part of the ids and not equal to
        // them. The search needs both sides sorted, which a multiset is.
        ASSERT_TRUE(std::ranges::includes(ids, as_set(panel.tab_order())));
        for (const auto& [id, initial] : initial_values_)
            ASSERT_EQ(panel.field(id)[field_def::initial_val], initial) << "field " << id;

        // Statics stand by row and column, and a static with an id is there once, wherever it has moved.
        std::vector<std::pair<int, int>> cells;
        std::set<int> static_ids;
        for (const Static& item : panel.statics()) {
            cells.emplace_back(item[static_def::row], item[static_def::col]);
            const int id = item[static_def::id] & static_def::id_mask;
            // Id 0 means that a static has no id, so it may turn up many times.
            ASSERT_TRUE(id == 0 || static_ids.insert(id).second) << "static " << id;
        }
        // Statics with different ids may share a cell, so equal neighbours count as sorted.
        ASSERT_TRUE(std::ranges::is_sorted(cells));
    }

private:
    static std::multiset<int> as_set(IdList list) {
        const std::vector<int> ids = list.ids();
        std::multiset<int> set{ids.begin(), ids.end()};
        // Zeros in a list stand for no field. This removes all of them, not just one.
        set.erase(0);
        return set;
    }

    // Gives 0 to limit - 1, so the limit must be above zero.
    int below(int limit) { return static_cast<int>(random_() % limit); }
    std::string text() { return std::string(below(40), static_cast<char>('a' + below(26))); }
    template <class Builder>
    Builder placed(Builder item, Word id_item, int id) {
        // Eight rows and three columns make just 24 cells, so items with different ids often meet
        // in the same one.
        return item.with(id_item, id).at(below(8), below(3)).size(5, 1);
    }
    // Also when its base field is gone.
    static bool is_occurrence(int id) { return current.panel.field(id).place().view()[field_def::occurrence] > 1; }

    // A field of a repeat group, even an occurrence, may be set or deleted like any other.
    void set_field(int id) {
        const std::string initial = text();
        FieldBuilder field = placed(FieldBuilder{ControlKind::entry, "F"}, field_def::id, id);
        field.with(field_def::fmt, text()).initial(initial).with(field_def::no_delete_on_resize, below(2) == 0);
        if (below(3) == 0) field.display_only();
        if (below(3) == 0) field.with(field_def::tab_num, below(30));
        // Now and then the record names the repeat group the field already belongs to, as a
        // program does when it gets a field, changes it and sets it again.
        if (below(4) == 0) field.with(field_def::repeat_id, current.panel.field(id)[field_def::repeat_id]);
        // This has to be asked before the call, which may change what the field is. An occurrence
        // has no initial value of its own, so nothing is remembered for it.
        const bool of_occurrence = is_occurrence(id);
        call(Function::set_field_def, field.record());
        // The id is taken from the current field because the call may have been made with id 0,
        // which is no field's id, and the library then settles on one.
        if (!of_occurrence) initial_values_[current.field.id()] = initial;
    }

    void delete_field(int id) {
        call(Function::delete_field, FieldBuilder{ControlKind::entry, ""}.with(field_def::id, id).record());
        initial_values_.erase(id);
    }

    void set_group(int id) {
        GroupBuilder group = placed(GroupBuilder{{}}, group_def::id, id);
        // The three ids may be zero, repeated or without a field, and the count runs from 0 to 4,
        // so it often disagrees with the list. The image has to stay sound with such input too.
        group.with(group_def::fld_ids, words({below(25), below(25), below(25)})).with(group_def::fld_cnt, below(5));
        call(Function::set_group_def, group.with(group_def::title, text()).record());
    }

    void set_repeat(int id) {
        // Half of the time the group is deleted first, so both changing a repeat group and making
        // it afresh are tried.
        if (below(2) == 0) call(Function::delete_repeat, RepeatBuilder{{}}.with(repeat_def::id, id).record());
        std::vector<int> bases(as_size(below(3) + 1));
        for (int& base : bases) base = below(25);
        RepeatBuilder repeat = placed(RepeatBuilder{{}}, repeat_def::id, id).size(5 + below(30), below(40));
        repeat.with(repeat_def::base_ids, words(bases)).with(repeat_def::fld_cnt, std::ssize(bases));
        repeat.with(repeat_def::vert_occ, below(8)).with(repeat_def::hor_occ, below(4));
        repeat.with(repeat_def::vert_gap, below(3) - 1).with(repeat_def::vert_bar_id, below(25) * below(2));
        // The variable part gets 2 bytes for each base id and 14 more for the data source: two
        // bases give 4 + 14 = 18 bytes. The source must have its room before the next line writes
        // its first two words, from -1 to 4 and from 0 to 19.
        repeat.record().resize(Part::variable, 2 * bases.size() + 14);
        copy_bytes(repeat_def::source(repeat.record()).part(Part::fixed), as_bytes(words({below(6) - 1, below(20)})));
        call(Function::set_repeat_def, repeat.record());
    }

    void set_panel() {
        // Starting from the stored definition leaves the title as the one thing that changes. Its
        // new length can move everything that stands behind it in the image.
        RecordBuffer panel = panel_definition("MAIN");
        panel.assign(panel_def::title, text());
        call(Function::set_panel_def, panel);
    }

    // Some change the size of an item, some move an item, some make it anew.
    void set_property(int id) {
        static constexpr struct {
            std::string_view key;
            int ids;
        } keys[] = {
            {"FN 0001000002 R", 25},  // ROW
            {"FN 0001200002 C", 25},  // COL
            {"FVB0000200004 RI", 25}, // into the caption
            {"FVB0000100003 RD", 25}, // out of the caption
            {"FVH0000000030 R", 25},  // the whole USER text
            {"SVA0000000020 R", 25},  // a static's text
            {"GVB0000000030 R", 5},   // a group's title
            {"GN 0000200002 R", 5},   // a group's ROW
            {"RN 0000800002 C", 4},   // a repeat group's HEIGHT
            {"RN 0000000002 R", 4},   // a repeat group's ID
            {"PVB0000000025 R", 1},   // the panel's title
        };
        const auto& [key, ids] = keys[below(std::ssize(keys))];
        // An N as the second letter of the key marks a number, sent as decimal digits from 0 to
        // 59. The other keys take a text, which may be empty.
        const std::string value = key[1] == 'N' ? std::to_string(below(60)) : text();
        RecordBuffer record{property::layout};
        record.resize(Part::variable, value.size());
        record.set(property::key, key);
        // Folds the id into the range that suits the kind of item: id 23 becomes group 3 with a
        // range of 5, and 0 for the panel with its range of 1.
        record.set(property::id, id % ids);
        record.set(property::row, below(8));
        copy_bytes(record.part(Part::variable), as_bytes(value));
        call(Function::set_property, record);
    }

    std::mt19937 random_;
    // Holds the fields set through set_field and not deleted since, by id. Occurrences are not
    // entered.
    std::map<int, std::string> initial_values_;
    std::string recent_steps_; // kind and id, the latest first
};

TEST_F(ItemEditing, TheImageAgreesWithItselfAfterAnySequenceOfCalls) {
    for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
        // Removes the panel of the seed before, or that of SetUp for the first seed, so each run
        // starts from an empty panel.
        call_named(Function::clear_panel, "MAIN");
        ASSERT_EQ(PanelBuilder{"MAIN"}.define(), rc::ok);
        RandomEditor editor{seed};
        for (int step = 0; step < 700; ++step) {
            editor.step();
            // An assertion inside expect_agreement returns from that function alone. The macro
            // ends the test as well, while the image is still as the failing step left it.
            ASSERT_NO_FATAL_FAILURE(editor.expect_agreement())
                << "seed " << seed << ", step " << step << ": " << editor.recent_steps();
        }
    }
}

} // namespace
} // namespace wyn::test
