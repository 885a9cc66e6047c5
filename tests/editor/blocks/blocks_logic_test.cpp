/*
 * Tests the editor's blocks of items without any window: writing them to scratch bytes and reading
 * them back, scaling them to another cell size, and aligning them. Helpers build items from boxes
 * of row, column, width and height, and boxes_of turns a block back into such boxes for
 * comparison. The expected widths and heights in the alignment tests count ten to a column and ten
 * to a row, while rows and columns are whole cells.
 */
#include "editor/blocks/alignment.h"
#include "editor/blocks/scratch_format.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <gtest/gtest.h>

namespace wyn::editor {
namespace {

using Box = std::array<int, 4>; // row, column, width, height

// The kind's layout supplies the words for id and box, so one function serves fields, texts and
// both kinds of frame.
BlockItem make(ItemKind kind, int id, Box box) {
    const KindLayout& words = layout_of(kind);
    BlockItem made{kind, RecordBuffer{words.layout}};
    made.definition.fit_variable_part();
    made.definition.set(words.id, id);
    made.definition.set(words.row, box[0]);
    made.definition.set(words.col, box[1]);
    made.definition.set(words.width, box[2]);
    made.definition.set(words.height, box[3]);
    return made;
}

BlockItem boxed_entry(int id, Box box) {
    BlockItem field = make(ItemKind::field, id, box);
    field.definition.set(field_def::ctrl_type, ControlKind::entry);
    field.definition.set(field_def::bor_type, Border::standard);
    return field;
}

// The frame has id 1. Its member is added before list_members is called, since the frame's own
// record has to name the members it holds.
BlockItem around(ItemKind kind, Box box, const BlockItem& member) {
    BlockItem frame = make(kind, 1, box);
    frame.members.push_back(member.definition);
    frame.list_members();
    return frame;
}

// A frame gives its own box first and then those of its members, so a block can yield more boxes
// than it has items.
std::vector<Box> boxes_of(const ItemBlock& block) {
    std::vector<Box> boxes;
    for (const BlockItem& item : block.items)
        item.for_each_definition([&](const RecordBuffer& record, const KindLayout& words) {
            boxes.push_back({record[words.row], record[words.col], record[words.width], record[words.height]});
        });
    return boxes;
}

// Four items made of seven records: a text, a field, a group with one member, and a repeat group
// with a member and a scroll bar. The bar's id of 5 has to match hor_bar_id.
ItemBlock one_of_each() {
    BlockItem text = make(ItemKind::static_text, 0, {0, 1, 40, 10});
    text.definition.assign(static_def::text, "odd");
    BlockItem repeat = around(ItemKind::repeat, {6, 0, 200, 30}, boxed_entry(4, {6, 1, 50, 0}));
    repeat.definition.set(repeat_def::hor_bar_id, 5);
    repeat.scroll_bars.push_back(make(ItemKind::field, 5, {9, 0, 200, 10}).definition);
    return {{8, 16},
            {text, boxed_entry(2, {1, 1, 50, 0}),
             around(ItemKind::group, {3, 0, 90, 20}, boxed_entry(3, {4, 1, 50, 0})), repeat}};
}

constexpr ScratchLayout both_layouts[] = {ScratchLayout::sections, ScratchLayout::lettered};

TEST(ScratchFormat, GivesBackWhatWasWritten) {
    const ItemBlock block = one_of_each();
    for (const ScratchLayout layout : both_layouts) {
        const std::vector<uint8_t> bytes = encode_scratch(block, layout);
        const ItemBlock read = decode_scratch(bytes, layout);
        EXPECT_EQ(boxes_of(read), boxes_of(block));
        // Boxes alone would not show a lost name or border, so the block read back must also
        // encode to the same bytes.
        EXPECT_EQ(encode_scratch(read, layout), bytes);
    }
    const ItemBlock text{{8, 16}, {block.items[0]}};
    // The lettered form begins with the cell size, 8 and 16, as two-byte numbers with the low byte
    // first, followed by a letter for the item. The lengths 9 and 11 are given because the
    // expected bytes contain zeros, at which a plain literal would end.
    EXPECT_TRUE(as_text(encode_scratch(text, ScratchLayout::lettered)).starts_with({"\x08\0\x10\0s\x1F\0\x0A\0", 9}));
    EXPECT_TRUE(as_text(encode_scratch(text, ScratchLayout::sections)).ends_with({"odd\0\0\0\0\0\0\0\0", 11}));
}

TEST(ScratchFormat, GivesOnlyWholeItemsOfAFileThatIsCutShort) {
    const std::vector<Box> all = boxes_of(one_of_each());
    for (const ScratchLayout layout : both_layouts) {
        const std::vector<uint8_t> bytes = encode_scratch(one_of_each(), layout);
        for (size_t length = 0; length < bytes.size(); ++length) {
            const ItemBlock read = decode_scratch(slice(ConstBytes{bytes}, 0, length), layout);
            // Number of records for 0 to 4 whole items. Three items, for example, are 1 + 1 + 2 =
            // 4 records, the group counting for two.
            constexpr size_t records_of_items[] = {0, 1, 2, 4, 7};
            ASSERT_EQ(boxes_of(read), std::vector(all.begin(), all.begin() + records_of_items[read.items.size()]))
                << length;
        }
    }
}

TEST(ScratchFormat, AnswersSoundRecordsWhateverByteIsDamaged) {
    for (const ScratchLayout layout : both_layouts) {
        std::vector<uint8_t> bytes = encode_scratch(one_of_each(), layout);
        for (uint8_t& byte : bytes)
            for (const uint8_t damage : {0x01, 0x7F, 0xFF}) {
                // The same operation twice restores the byte, so just one byte is damaged at a
                // time. Scaling afterwards makes the code calculate with the damaged numbers too.
                byte ^= damage;
                ItemBlock read = decode_scratch(bytes, layout);
                byte ^= damage;
                read.scale_to_cell_size({2, 4});
                for (const BlockItem& item : read.items)
                    item.for_each_definition([](const RecordBuffer& record, const KindLayout& words) {
                        // Whatever was read, a record's variable part must be as long as its head
                        // says, and its variable items must end within that part.
                        ASSERT_EQ(record.part(Part::variable).size(), as_size(record[record_head::var_len]));
                        ASSERT_LE(record.offset_of(VarItem{words.layout.var_item_count}),
                                  record.part(Part::variable).size());
                    });
            }
    }
}

TEST(ItemBlocks, KeepTheirPixelsInOtherCells) {
    // A cell size of 0 by 0 is taken as 8 by 16. In cells of 2 by 4, row 2 becomes 2 * 16 / 4 = 8
    // and width 50 becomes 50 * 8 / 2 = 200. A height of 0 stays 0, but a width of 0 becomes 1.
    ItemBlock block{{0, 0}, {boxed_entry(1, {2, 3, 50, 0}), boxed_entry(2, {3, 3, 0, 1})}};
    block.scale_to_cell_size({2, 4});
    EXPECT_EQ(boxes_of(block), (std::vector<Box>{{8, 12, 200, 0}, {12, 12, 1, 4}}));
    block.scale_to_cell_size({16, 32});
    // Fractions are dropped, so column 12 * 2 / 16 gives 1, but a width or a height that was not 0
    // never falls below 1.
    EXPECT_EQ(boxes_of(block), (std::vector<Box>{{1, 1, 25, 0}, {1, 1, 1, 1}}));
}

TEST(Alignment, PlacesEachItemByTheFirst) {
    struct Case {
        AlignChoices choices;
        std::vector<Box> expected;
    };
    // The first item covers columns 5 to 25. For the right edge, 155 is widened to 16 whole
    // columns and starts at 25 - 16 = 9. Side by side with a gap of 2, the starts are 5 + 20 + 2 =
    // 27 and 27 + 16 + 2 = 45. Where heights matter, 0 counts as 15, which takes two rows, so
    // stacking with a gap of 1 gives rows 2, 5 and 8.
    const Case cases[] = {
        {{.edge = AlignEdge::left}, {{2, 5, 200, 0}, {3, 5, 155, 0}, {9, 5, 223, 30}}},
        {{.edge = AlignEdge::right}, {{2, 5, 200, 0}, {3, 9, 160, 0}, {9, 2, 230, 30}}},
        {{.edge = AlignEdge::right, .same_width = true}, {{2, 5, 200, 0}, {3, 5, 200, 0}, {9, 5, 200, 30}}},
        {{.edge = AlignEdge::centre}, {{2, 5, 200, 0}, {3, 7, 155, 0}, {9, 4, 223, 30}}},
        {{.edge = AlignEdge::top, .side_by_side = true, .column_gap = 2},
         {{2, 5, 200, 0}, {2, 27, 155, 0}, {2, 45, 223, 30}}},
        {{.stacked = true, .row_gap = 1}, {{2, 5, 200, 15}, {5, 14, 155, 15}, {8, 1, 223, 30}}},
        {{.same_height = true}, {{2, 5, 200, 15}, {3, 14, 155, 15}, {9, 1, 223, 15}}},
    };
    for (const Case& one : cases) {
        ItemBlock block{
            {8, 16},
            {boxed_entry(3, {9, 1, 223, 30}), boxed_entry(1, {2, 5, 200, 0}), boxed_entry(2, {3, 14, 155, 0})}};
        // The items are listed out of order on purpose. Sorting puts the one in row 2 first, and
        // alignment takes the first item as its measure.
        block.sort_by_position();
        align_items(block, one.choices);
        EXPECT_EQ(boxes_of(block), one.expected) << &one - cases;
    }
}

TEST(Alignment, LeavesRoomForABorderAndKeepsAGroupInsideItsRepeatGroup) {
    const BlockItem member = boxed_entry(1, {11, 22, 50, 0});
    BlockItem repeat = around(ItemKind::repeat, {10, 20, 100, 40}, member);
    repeat.definition.set(repeat_def::bor_type, Border::standard);
    // The text in row 0 takes one row, and the repeat group's border one more, so the repeat group
    // lands in row 2. Its four rows and the border below put the last text in row 2 + 4 + 1 = 7.
    // The group inside moves by the same 8 rows and 18 columns as the repeat group, instead of
    // being stacked as an item of its own.
    ItemBlock block{{8, 16},
                    {make(ItemKind::static_text, 0, {0, 2, 40, 10}), around(ItemKind::group, {10, 20, 80, 20}, member),
                     repeat, make(ItemKind::static_text, 0, {30, 0, 40, 10})}};
    block.sort_by_position();
    align_items(block, {.edge = AlignEdge::left, .stacked = true});
    EXPECT_EQ(boxes_of(block),
              (std::vector<Box>{
                  {0, 2, 40, 10}, {2, 2, 100, 40}, {3, 4, 50, 0}, {2, 2, 80, 20}, {3, 4, 50, 0}, {7, 2, 40, 10}}));
}

} // namespace
} // namespace wyn::editor
