// Items on their way from one place to another: copies of their definitions, with ROW and COL counted from the
// origin of the block that they were taken from.
#pragma once

#include "wyn/record_buffer.h"

#include <functional>
#include <vector>

namespace wyn::editor {

// The letters are those of the scratch file.
enum class ItemKind : char { static_text = 's', field = 'f', group = 'g', repeat = 'r' };

// What the four kinds of definition have in common, and where each keeps it.
struct KindLayout {
    const Layout& layout;
    Word id, row, col, width, height;
};
const KindLayout& layout_of(ItemKind kind);

struct BlockItem {
    ItemKind kind;
    RecordBuffer definition;
    // The fields of a group or repeat group, one for each of its FLD-CNT.
    std::vector<RecordBuffer> members{};
    // Of a repeat group: the vertical one first.
    std::vector<RecordBuffer> scroll_bars{};

    int id() const { return definition[layout_of(kind).id]; }
    int row() const { return definition[layout_of(kind).row]; }
    int col() const { return definition[layout_of(kind).col]; }
    bool has_member(int field_id) const;
    // Writes the members' ids and their count into the definition; the rest of its list becomes 0.
    void list_members() const;

    // Its own, and those of the fields that go with it.
    void for_each_definition(const std::function<void(const RecordBuffer&, const KindLayout&)>& visit) const;
    void shift(int columns, int rows);
};

// In pixels.
struct CellSize {
    int width = 0;
    int height = 0;

    // A stored panel may leave its cell size open.
    CellSize or_standard() const { return {width > 0 ? width : 8, height > 0 ? height : 16}; }
    bool operator==(const CellSize&) const = default;
};

struct ItemBlock {
    CellSize cell;
    std::vector<BlockItem> items;

    void shift(int columns, int rows);
    // Keeps the items' places and sizes in pixels.
    void scale_to_cell_size(CellSize target);
    // By ROW, then COL; in one cell a repeat group, a group, a static, a field.
    void sort_by_position();
};

} // namespace wyn::editor
