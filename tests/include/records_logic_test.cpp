// Reading records of every layout through their views, and building them.
#include "wyn/record_buffer.h"
#include "wyn/records/clipboard_data.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/message_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(Records, AnOlderLayoutReadsAsZeroAndIsNotWrittenBeyondItsParts) {
    RecordBuffer window{window_def::layout};
    window.set(window_def::name, "MAIN");
    window.set(window_def::width, 80);
    // Ten bytes of the numeric part still hold the width but no longer reach the height, as in a
    // record of an older layout.
    window.resize(Part::numeric, 10);

    // The write is dropped without an error, and the item then reads as 0. The name lies in
    // another part and keeps its value.
    window.set(window_def::height, 25);
    EXPECT_EQ(window[window_def::width], 80);
    EXPECT_EQ(window[window_def::height], 0);
    EXPECT_EQ(window[window_def::name], Name{"MAIN"});

    RecordBuffer panel{panel_def::layout};
    panel.set(panel_def::help_keyword, "index");
    // Cuts off the length word of help_keyword, so the text reads as empty although it was set.
    panel.resize(Part::lens, 22);
    EXPECT_EQ(panel[panel_def::help_keyword], "");
}

TEST(Records, VariableItemsMoveWhenAnEarlierOneChanges) {
    RecordBuffer field{field_def::layout};
    field.assign(field_def::initial_val, "12.50");
    field.assign(field_def::fmt, "ZZ9.99");
    // The source lies in the very record that is being changed, so the assignment has to cope with
    // its own bytes moving.
    field.assign(field_def::caption, field[field_def::initial_val]);
    field.assign(field_def::fmt, "9");
    field.fit_variable_part();
    // The part holds format, caption and initial value in this order, whatever the order of
    // assignment: 1 + 5 + 5 = 11 bytes.
    EXPECT_EQ(as_text(field.part(Part::variable)), "912.5012.50");
    EXPECT_EQ(field.all_bytes().size(), 158U + 11U);
}

TEST(Records, ATypeKeepsItsMarkAndAHandleItsTwoHalves) {
    RecordBuffer field{field_def::layout};
    field.set(field_def::off_screen, true);
    // The mark is set first because writing the type must keep it; both share byte 114.
    field.set(field_def::type, FieldType::hosted_control);
    field.set(field_def::handle, 0x1122334455667788);

    EXPECT_EQ(field[field_def::type], FieldType::hosted_control);
    EXPECT_EQ(field.all_bytes()[114], 0x85);
    // The low half lies at byte 34 and the high half apart from it at byte 117.
    EXPECT_EQ(load<uint32_t>(field.all_bytes(), 34), 0x55667788U);
    EXPECT_EQ(load<uint32_t>(field.all_bytes(), 117), 0x11223344U);
}

TEST(Records, TheProgramsAreasFollowAConverseRecordOfAnyLayout) {
    RecordBuffer record{converse_data::layout};
    record.set(converse_data::new_window, YesNo::yes);
    record.resize(Part::character, 104);
    // 50000 is too large for a signed 16-bit word, hence the long one.
    record.set(converse_data::field_len_l, 50000);
    record.set(converse_data::type_len, 3);
    record.set(converse_data::skipped_len, 5);
    record.set(converse_data::state_len, 1);
    // The sum of the four lengths: 50000 + 3 + 5 + 1.
    record.resize_tail(50009);

    EXPECT_EQ(record[converse_data::new_window], YesNo::yes);
    EXPECT_FALSE(record.has(converse_data::chg_sw));
    const auto areas = converse_data::areas(record.view());
    EXPECT_EQ(areas.field.data(), record.address() + 192);
    EXPECT_EQ(areas.field.size(), 50000U);
    // An area without a length has no address and takes no room, so the types follow the fields
    // directly. The state comes 3 + 5 = 8 bytes after them.
    EXPECT_EQ(areas.colr.data(), nullptr);
    EXPECT_EQ(areas.type.data(), areas.field.data() + 50000);
    EXPECT_EQ(areas.state, areas.type.data() + 8);
}

TEST(Records, TextsAreAsLongAsTheirOwnLengthWordsSay) {
    RecordBuffer clipboard{clipboard_data::layout};
    clipboard.set(clipboard_data::var_len_l, 70000);
    EXPECT_EQ(clipboard.view().part(Part::variable).size(), 80U);
    // With the short word at zero, var_len_l gives the length, and make_room then provides the
    // 70000 bytes.
    clipboard.set(record_head::var_len, 0);
    clipboard.make_room();
    EXPECT_EQ(clipboard.part(Part::variable).size(), 70000U);

    RecordBuffer message{message_data::layout};
    message.set(message_data::line_cnt, 3);
    message.make_room();
    EXPECT_EQ(message_data::line(message, 2).data(), message.address() + 260);
    EXPECT_TRUE(message_data::line(message, 3).empty());
}

} // namespace
} // namespace wyn
