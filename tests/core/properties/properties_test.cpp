/*
 * Calls get_property and set_property with request records and checks the answers, the stored
 * definition and, where an action is asked for, the controls on the screen. The fixture's set and
 * get each turn a key, an id and a text into one call, and long_request adds a second value behind
 * the ordinary one. Tests that build a panel open or display it before the first call, and the
 * calls work on the current panel. Steps within a test build on each other, so their order
 * matters.
 */
#include "core/memory/long_values.h"
#include "core/panels/current.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "tests/support/guarded.h"
#include "tests/support/library_test.h"
#include "wyn/records/property.h"
#include "wyn/records/repeat_def.h"

namespace wyn::test {
namespace {

using namespace std::string_literals;

// A key is object, part and item, five digits each of offset and length, then format, action and VAR-ACT.
class Properties : public LibraryTest {
protected:
    // The variable part is sized to the value, so the record ends exactly where the value does.
    static RecordBuffer request(std::string_view key, int id, std::string_view value) {
        RecordBuffer record{property::layout};
        record.resize(Part::variable, value.size());
        record.set(property::key, key);
        record.set(property::id, id);
        copy_bytes(record.part(Part::variable), as_bytes(value));
        return record;
    }
    static ReturnCode set(std::string_view key, int id, std::string_view value) {
        return call(Function::set_property, Guarded{request(key, id, value).all_bytes()}.address());
    }
    // Fills the room with question marks first, so that bytes the call leaves alone show up in the
    // result. The value is the last room bytes of the record. Trailing blanks are cut, and a value
    // of blanks alone gives an empty string, because npos + 1 is 0.
    static std::string get(std::string_view key, int id, size_t room = 40) {
        const Guarded record{request(key, id, std::string(room, '?')).all_bytes()};
        if (call(Function::get_property, record.address()) != rc::ok) return "(failed)";
        const std::string_view value = record.text().substr(record.text().size() - room);
        return std::string{value.substr(0, value.find_last_not_of(' ') + 1)};
    }
    // A static 4, a group 5 about field A and a repeat group 6 about field B, on show.
    void display_each_kind() {
        panel().label("old").with(static_def::id, 4);
        panel().entry("A").length(2);
        panel().entry("B").length(2);
        panel().group({"A"}).frame("old").with(group_def::id, 5);
        panel().repeat({"B"}, 6, 3).with(repeat_def::id, 6);
        display();
    }
    // With a long value of that length behind an ordinary one of four bytes.
    static RecordBuffer long_request(std::string_view key, int id, std::string_view long_value) {
        // The tail is sized only after var_len_l is set, and the four dots remain as the ordinary
        // value.
        RecordBuffer record = request(key, id, "....");
        record.set(property::var_len_l, static_cast<int32_t>(long_value.size()));
        record.resize_tail(long_value.size());
        copy_bytes(record.tail(), as_bytes(long_value));
        return record;
    }
};

// Numbers come back with five digits, or eight for L, and a minus sign behind them, while a write
// also takes the sign in front. A write of text is cut to the key's length: five bytes of "TOTAL
// AND MORE" are "TOTAL".
TEST_F(Properties, EveryFormatGoesBothWays) {
    panel().entry("QTY").at(7, 3).length(4);
    open();
    const struct {
        std::string_view key, written, read;
    } cases[] = {
        {"FN 0003400099 ", "12-", "00012-"},
        {"FN 0004400000L", "70000", "00070000"},
        {"FC 0000000004N", "1  -2", "00001 00002-"},
        {"FC 0000000003D", "65 66", "000650006600000"},
        {"FC 0000000002B", "10------ ------01", "10000001 01000001"},
        {"FC 0000000005 ", "TOTAL AND MORE", "TOTAL"},
    };
    // The cases share one field, and the B case needs the bytes that the D case left. Over 65 and
    // 66, which are 01000001 and 01000010, a dash keeps the old bit, so "10------ ------01" gives
    // 10000001 01000001.
    for (const auto& c : cases) {
        EXPECT_EQ(set(c.key, 1, c.written), rc::ok);
        EXPECT_EQ(get(c.key, 1), c.read) << c.key;
    }
    EXPECT_EQ(get("FL 0000200000", 1), "00052");
}

TEST_F(Properties, ThePanelThatChangesIsTheCurrentOneWhateverItsName) {
    panel().entry("QTY").length(4);
    open();
    // Kept from before the change: the new name must be readable through it, which shows that no
    // second panel took its place.
    const Panel edited = current.panel;
    EXPECT_EQ(set("PC 0000000008 R", 0, "RENAMED "), rc::ok);
    EXPECT_EQ(current.panel, edited);
    EXPECT_EQ(edited[panel_def::name], Name{"RENAMED"});
}

TEST_F(Properties, NothingOutsideTheDefinitionOrTheValueIsTouched) {
    panel().entry("QTY").length(4).initial("abcd");
    open();
    // The key asks for 30 bytes, but the room of four ends the answer within the first: Q is
    // 01010001, of which "0101" fits.
    EXPECT_EQ(get("FC 0000000030B", 1, 4), "0101");
    // A read stops at the end of the item, so 50 bytes from offset 2 of "abcd" are "cd", and an
    // offset behind the end gives nothing.
    EXPECT_EQ(get("FVC0000200050", 1), "cd");
    EXPECT_EQ(get("FVC0009000002", 1), "");
    // The length in the key is no promise of a value that long: only the two bytes of "XY" are
    // written.
    EXPECT_EQ(set("FVC0000109999", 1, "XY"), rc::ok);
    EXPECT_EQ(get("FVC0000000050", 1), "aXYd");

    // A read takes the bytes where they are, whatever the key would do to them in a write.
    const std::string options = get("FC 0005300001B", 1);
    EXPECT_EQ(get("FVC0000100002  I", 1), "XY");
    EXPECT_EQ(get("FVC0000000004  A", 1), "aXYd");
    EXPECT_EQ(get("FC 0005300001B", 1), options);

    EXPECT_EQ(set("FVC9999900001", 1, "x"), rc::not_found);
    EXPECT_EQ(set("FVJ0000000001", 1, "x"), rc::not_found);
    // The length words can be read but not set, as a change there would no longer match the parts
    // they measure.
    EXPECT_EQ(set("FL 0000200002", 1, "1"), rc::cannot);
    for (const char* key : {"FC 0000000001", "GC 0000000001", "RC 0000000001", "SC 0000000001", "XC 0000000001"})
        EXPECT_EQ(get(key, 9), "(failed)") << key;
}

// A definition may grow up to the longest entry that a panel holds, and a change past that is answered as not done.
TEST_F(Properties, AFieldTooLongForItsPanelIsRefused) {
    panel().entry("QTY").length(4);
    open();
    // Reads the length word afresh on each call, so the checks below see what the calls before
    // them did.
    const auto lens_word = [](int offset) { return parse_digits(get("FL " + format_number(offset, 5) + "00002", 1)); };
    const int char_len = lens_word(4);
    const int others = static_cast<int>(record_head::lens_offset) + lens_word(0) + lens_word(2) + lens_word(6);
    // Writing one byte at this offset makes the character part end there and the whole entry
    // entry_length long. If the others took 100 bytes, 32766 would need offset 32665, a character
    // part of 32666 bytes.
    const auto at_length = [&](int entry_length) {
        return "FC " + format_number(entry_length - others - 1, 5) + "00001";
    };
    EXPECT_EQ(set(at_length(INT16_MAX), 1, "x"), rc::not_found);
    EXPECT_EQ(lens_word(4), char_len);
    // One byte less than the refused length is taken, which fixes the limit from both sides.
    EXPECT_EQ(set(at_length(INT16_MAX - 1), 1, "x"), rc::ok);
    EXPECT_EQ(lens_word(4), INT16_MAX - 1 - others);
}

// The same holds for the items that take their copy through their own SET- function, and what is stored stays.
TEST_F(Properties, AStaticOrGroupTooLongForItsPanelIsRefused) {
    display_each_kind();
    for (const auto& [object, id] : {std::pair{"S"s, 4}, {"G"s, 5}, {"R"s, 6}}) {
        const auto lens_word = [&](int offset) {
            return parse_digits(get(object + "L " + format_number(offset, 5) + "00002", id));
        };
        const int char_len = lens_word(4);
        // The whole character part is read, so the comparison after the refusal covers each byte
        // that could have changed, except trailing blanks, which get cuts.
        const std::string stored = get(object + "C 00000" + format_number(char_len, 5), id, char_len);
        const int others = static_cast<int>(record_head::lens_offset) + lens_word(0) + lens_word(2) + lens_word(6);
        const auto at_length = [&](int entry_length) {
            return object + "C " + format_number(entry_length - others - 1, 5) + "00001";
        };
        EXPECT_EQ(set(at_length(INT16_MAX), id, "x"), rc::not_found) << object;
        EXPECT_EQ(lens_word(4), char_len) << object;
        EXPECT_EQ(get(object + "C 00000" + format_number(char_len, 5), id, char_len), stored) << object;
        EXPECT_EQ(set(at_length(INT16_MAX - 1), id, "x"), rc::ok) << object;
        EXPECT_EQ(lens_word(4), INT16_MAX - 1 - others) << object;
    }
}

TEST_F(Properties, AnItemGrowsAndShrinksBetweenItsNeighbours) {
    panel()
        .entry("QTY")
        .picture("X(4)")
        .initial("abcd")
        .with(field_def::user_data, "mine")
        .with(field_def::item_len, 4);
    open();
    const struct {
        std::string_view key, value;
        std::string item;
    } steps[] = {
        {"FVC0000300003   ", "123", "abc123"},
        {"FVC0000100002  I", "--", "a--bc123"},
        {"FVC0000200003  D", "", "a-123"},
        {"FVC0000500001  D", "", "a-123"},
        {"FVC0000000002  A", "zz", "a-123\0\0\0zz"s},
        {"FVC0000100001  L", "b", "ab"},
        {"FVC0000100099  D", "", "a"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(set(step.key, 1, step.value), rc::ok);
        EXPECT_EQ(get("FVC0000000099", 1), step.item) << step.key;
        // The items of the picture and the user data must come through unchanged, although the
        // item beside them changes its length at most steps.
        EXPECT_EQ(get("FVA0000000099", 1) + get("FVH0000000099", 1), "X(4)mine") << step.key;
    }
}

// Behind a repeat group's base ids stand its values or, here, the name of their file, and no room to spare.
TEST_F(Properties, ARepeatGroupsListGrowsInFrontOfTheNameOfItsFile) {
    panel().entry("A").length(2);
    panel().entry("B").length(2);
    const std::string reference = words({repeat_def::from_file, 8}) + "rows.dat";
    RecordBuffer& repeat = panel().repeat({"A"}, 3, 3).with(repeat_def::id, 6).record();
    repeat.assign(repeat_def::base_ids, words({1}));
    // Two bytes for the one base id and the rest for the reference, so a second id fits only if
    // the reference moves back.
    repeat.resize(Part::variable, 2 + reference.size());
    copy_bytes(repeat_def::source(repeat).part(Part::fixed), as_bytes(reference));
    open();
    // Offset 2 is just behind the first id, so this write makes the list longer by one word.
    EXPECT_EQ(set("RVA0000200002N", 6, "2"), rc::ok);
    EXPECT_EQ(get("RVA0000000004N", 6), "00001 00002");
    EXPECT_EQ(as_text(repeat_def::source(current.panel.repeat(6)).part(Part::fixed)), reference);
}

TEST_F(Properties, AnAppendTellsTheListOfItEvenWhenItAddsNothing) {
    panel().entry("QTY").picture("X(4)").initial("abcd").with(field_def::item_len, 4);
    open();
    const std::string before = get("FC 0005300001B", 1);
    EXPECT_EQ(before.substr(3, 1), "0");
    EXPECT_EQ(set("FVC0000000000  A", 1, ""), rc::ok);
    EXPECT_EQ(get("FVC0000000099", 1), "abcd");
    // The fourth bit of this byte is set by the append, and its other bits stay as they were.
    EXPECT_EQ(get("FC 0005300001B", 1), before.substr(0, 3) + "1" + before.substr(4));
}

TEST_F(Properties, EachKindOfObjectTakesAChangedCopy) {
    panel().title("Old");
    display_each_kind();
    // L ends the item after the twelve characters written, and R carries the change to the screen,
    // which the window's title shows for the panel.
    for (const auto& [key, id] : {std::pair{"WVA", 0}, {"PVB", 0}, {"SVA", 4}, {"GVB", 5}}) {
        EXPECT_EQ(set(key + "0000000012 RL"s, id, "A longer one"), rc::ok);
        EXPECT_EQ(get(key + "0000000099"s, id), "A longer one") << key;
    }
    EXPECT_EQ(text_of(window_handle()), "A longer one");

    EXPECT_EQ(set("RN 0000800002 C", 6, "20"), rc::ok); // HEIGHT: two rows
    // A, B and one occurrence: the base field is the first row, so two rows need a single
    // occurrence more.
    EXPECT_EQ(current.panel.fields().size(), 3U);
    const int occurrence = current.panel.fields().back().id();
    EXPECT_EQ(get("FN 0000600002", occurrence), "00002");
    // The name is read through the occurrence but comes from its base field.
    EXPECT_EQ(get("FC 0000000030", occurrence), "B");
}

// Its own numbers are its entry's; the rest are its base field's.
TEST_F(Properties, AnOccurrenceAskedToBeMadeAnewIsMadeAtItsNewPlace) {
    panel().entry("B").at(2, 3).length(2);
    panel().repeat({"B"}, 3, 3);
    display();
    const HWND old_control = control("B", 2);
    RECT old_place{};
    // The old place must be taken before the change, since the control is destroyed by it.
    GetWindowRect(old_control, &old_place);
    const int occurrence = current.panel.fields()[1].id();
    const int old_row = parse_digits(get("FN 0001000002", occurrence));

    EXPECT_EQ(set("FN 0001000002 C", occurrence, std::to_string(old_row + 6)), rc::ok);
    EXPECT_FALSE(IsWindow(old_control));
    RECT place{};
    GetWindowRect(control("B", 2), &place);
    // Six rows further down at 16 pixels a row.
    EXPECT_EQ(place.top - old_place.top, 6 * 16);
    EXPECT_EQ(get("FN 0001000002", occurrence), format_number(old_row + 6, 5));
}

TEST_F(Properties, OnlyAnActionReachesTheScreen) {
    panel().button("Save", key::enter);
    display();
    set("FVC0000000004", 1, "Keep");
    EXPECT_EQ(text_of(control("Save")), "Save");
    set("FVC0000000004 R", 1, "Send");
    EXPECT_EQ(text_of(control("Save")), "Send");

    // C makes the control anew, so the old handle dies and the new control must be looked up by
    // its text again.
    const HWND old_control = control("Save");
    set("FC 0003100001 C", 1, "g");
    EXPECT_FALSE(IsWindow(old_control));
    EXPECT_FALSE(IsWindowEnabled(control("Save")));
}

TEST_F(Properties, TheEffectiveOutputStateHeedsTheTypeArea) {
    panel().entry("QTY").length(4);
    type_area()[0] = 'g';
    display();
    // P gives the state in effect, where the type area's g overrules the field, while D shows that
    // the stored byte is still 0.
    EXPECT_EQ(get("FC 0003100001 P", 1), "g");
    EXPECT_EQ(get("FC 0003100001D", 1), "00000");
}

TEST_F(Properties, ALongListSurvivesRefillsUntilItIsReplaced) {
    panel().list_box("LIST", {std::string(100, '0')}).with(field_def::curs_skip, Usage::list_unsorted);
    display();
    std::string items;
    // 400 items of 100 characters each, a value of 40000 bytes.
    for (int item = 0; item < 400; ++item) items += format_number(item, 5) + std::string(95, '.');
    ASSERT_EQ(call(Function::set_property, long_request("FVC0000000000 RL", 1, items)), rc::ok);
    const std::string descriptor = get("FVC0000000200", 1, 200);
    // The item itself keeps the first 100 characters and a descriptor. Its first eight digits are
    // the length, low byte first: 40000 is 9C40 in hexadecimal, written 409c0000. With 100
    // characters, two for the mark and 24 digits the item is 126 long.
    EXPECT_EQ(descriptor.substr(0, 110), items.substr(0, 100) + "@=409c0000");
    EXPECT_EQ(descriptor.size(), 126U);

    set("FN 0003400002 C", 1, "0");
    // The room of 50000 is larger than the value, so var_len_l has to come back as the 40000 bytes
    // in use.
    const RecordBuffer listed = long_request("FVC0000000000", 1, std::string(50000, '?'));
    ASSERT_EQ(call(Function::get_property, listed), rc::ok);
    EXPECT_EQ(as_text(listed.tail()).substr(0, as_size(listed[property::var_len_l])), items);

    call(Function::set_property, long_request("FVC0000000000 RL", 1, "other"));
    // Replacing the value ends the life of the old one, so a descriptor kept from before stands
    // for nothing.
    EXPECT_FALSE(is_long_value(descriptor));
}

TEST_F(Properties, AForgedDescriptorIsPlainText) {
    // It has the shape of a real descriptor, 24 digits behind the mark, but no long value was
    // stored for it.
    const std::string forged = std::string(100, 'x') + "@=ffff00001000000000000000";
    EXPECT_EQ(resolve_long_value(forged), forged);
}

} // namespace
} // namespace wyn::test
