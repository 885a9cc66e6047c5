/*
 * Moves, scales and sorts copied items without regard to their kind. A KindLayout tells where each
 * kind of definition keeps its id, place and size, and for_each_definition pairs an item's records
 * with the right one. Shifting and scaling both run through that walk, so members and scroll bars
 * keep their places relative to their owner.
 */
#include "editor/blocks/item_block.h"

#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <tuple>

namespace wyn::editor {
namespace {

constexpr KindLayout static_kind{static_def::layout, static_def::id,    static_def::row,
                                 static_def::col,    static_def::width, static_def::height};
constexpr KindLayout field_kind{field_def::layout, field_def::id,    field_def::row,
                                field_def::col,    field_def::width, field_def::height};
constexpr KindLayout group_kind{group_def::layout, group_def::id,    group_def::row,
                                group_def::col,    group_def::width, group_def::height};
constexpr KindLayout repeat_kind{repeat_def::layout, repeat_def::id,    repeat_def::row,
                                 repeat_def::col,    repeat_def::width, repeat_def::height};

// Multiplies before it divides, and the division drops the remainder: column 5 goes from 8 to 12
// pixels as 5 * 8 / 12 = 3. The result is held within what a 16-bit word can store.
void scale_word(const RecordBuffer& definition, Word item, int from, int to, int least = INT16_MIN) {
    definition.set(item, std::clamp(definition[item] * from / to, least, int{INT16_MAX}));
}

} // namespace

const KindLayout& layout_of(ItemKind kind) {
    switch (kind) {
    case ItemKind::static_text: return static_kind;
    case ItemKind::group: return group_kind;
    case ItemKind::repeat: return repeat_kind;
    default: return field_kind;
    }
}

bool BlockItem::has_member(int field_id) const {
    return std::ranges::any_of(members, [&](const RecordBuffer& field) { return field[field_def::id] == field_id; });
}

// Does not enlarge the list, which must already have room for the members. With room for four,
// members 7 and 9 give 7, 9, 0, 0 and a count of 2.
void BlockItem::list_members() const {
    const VarItem list = kind == ItemKind::group ? group_def::fld_ids : repeat_def::base_ids;
    fill_bytes(definition.bytes(list), 0);
    for (size_t index = 0; index < members.size(); ++index)
        definition.set(list.word(index), members[index][field_def::id]);
    definition.set(kind == ItemKind::group ? group_def::fld_cnt : repeat_def::fld_cnt, std::ssize(members));
}

// The order is also that of the scratch file: definition, members, scroll bars. ScratchReader
// takes the records back in the same order, so the two must change together.
void BlockItem::for_each_definition(const std::function<void(const RecordBuffer&, const KindLayout&)>& visit) const {
    visit(definition, layout_of(kind));
    for (const RecordBuffer& field : members) visit(field, field_kind);
    for (const RecordBuffer& field : scroll_bars) visit(field, field_kind);
}

void BlockItem::shift(int columns, int rows) {
    for_each_definition([&](const RecordBuffer& record, const KindLayout& words) {
        record.add(words.col, columns);
        record.add(words.row, rows);
    });
}

void ItemBlock::shift(int columns, int rows) {
    for (BlockItem& item : items) item.shift(columns, rows);
}

void ItemBlock::scale_to_cell_size(CellSize target) {
    // A size left open counts as 8 by 16, so a block without one and a panel of 8 by 16 need no
    // scaling.
    const CellSize from = cell.or_standard();
    const CellSize to = target.or_standard();
    cell = to;
    if (from == to) return;
    for (const BlockItem& item : items)
        item.for_each_definition([&](const RecordBuffer& record, const KindLayout& words) {
            scale_word(record, words.row, from.height, to.height);
            scale_word(record, words.col, from.width, to.width);
            // An item may not shrink to nothing: width 1 from 8 to 16 pixels would be 0 and
            // becomes 1. A height of 0 is left as it is, and ROW and COL have no such minimum.
            scale_word(record, words.width, from.width, to.width, 1);
            if (record[words.height] != 0) scale_word(record, words.height, from.height, to.height, 1);
        });
}

void ItemBlock::sort_by_position() {
    // The position in "rgsf" settles ties within a cell, from 0 for a repeat group to 3 for a
    // field. Items equal in that too keep their order.
    std::ranges::stable_sort(items, {}, [](const BlockItem& item) {
        return std::tuple{item.row(), item.col(), std::string_view{"rgsf"}.find(static_cast<char>(item.kind))};
    });
}

} // namespace wyn::editor
