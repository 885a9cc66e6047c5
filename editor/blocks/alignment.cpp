#include "editor/blocks/alignment.h"

#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

namespace wyn::editor {
namespace {

constexpr int cell_tenths = 10;

// Sizes in tenths of a cell.
struct AlignBox {
    int col = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

AlignBox box_of(const BlockItem& item) {
    const KindLayout& words = layout_of(item.kind);
    return {item.col(), item.row(), item.definition[words.width], item.definition[words.height]};
}

// In tenths of a pixel; 0 for the controls that have none.
int default_field_height(const RecordBuffer& field) {
    const bool boxed = field[field_def::bor_type] == Border::standard;
    switch (field[field_def::ctrl_type]) {
    case ControlKind::custom: return boxed ? 240 : 160;
    case ControlKind::entry: return boxed ? 240 : 192;
    case ControlKind::radio_button:
    case ControlKind::check_box: return 160;
    case ControlKind::push_button: return 240;
    default: return 0;
    }
}

int default_static_height(const RecordBuffer& text) {
    return text[static_def::type] == StaticType::aligned ? 240 : 160;
}

int shown_height(const BlockItem& item, CellSize cell) {
    if (const int height = box_of(item).height; height != 0) return height;
    if (item.kind == ItemKind::field) return default_field_height(item.definition) / cell.height;
    return item.kind == ItemKind::static_text ? default_static_height(item.definition) / cell.height : 0;
}

// Its border lies in the cells around it.
bool is_bordered_group(const BlockItem& item) {
    return (item.kind == ItemKind::group && item.definition[group_def::bor_type] == Border::standard) ||
           (item.kind == ItemKind::repeat && item.definition[repeat_def::bor_type] == Border::standard);
}

bool travels_with(const BlockItem& group, const BlockItem& repeat) {
    return group.kind == ItemKind::group && repeat.kind == ItemKind::repeat &&
           std::ranges::any_of(group.members,
                               [&](const RecordBuffer& field) { return repeat.has_member(field[field_def::id]); });
}

int whole_cells(int tenths) { return (tenths + cell_tenths - 1) / cell_tenths; }

class Aligner {
public:
    Aligner(const AlignChoices& choices, CellSize cell) : choices_{choices}, cell_{cell} {}

    AlignBox place_aligned_item(const BlockItem& item) {
        const int border = is_bordered_group(item) ? 1 : 0;
        AlignBox box = box_of(item);
        if (is_first_) {
            reference_ = box;
            reference_.height = shown_height(item, cell_);
            is_first_ = false;
        } else {
            advance(border, border);
        }

        if (choices_.stacked) box.height = shown_height(item, cell_);
        if (choices_.same_height) box.height = reference_.height;
        if (choices_.same_width) box.width = reference_.width;
        line_up(box);
        if (choices_.stacked) box.row = reference_.row;
        if (choices_.side_by_side) box.col = reference_.col;
        advance(whole_cells(box.width) + choices_.column_gap + border,
                whole_cells(box.height) + choices_.row_gap + border);
        return box;
    }

private:
    void line_up(AlignBox& box) const {
        const int narrower = reference_.width - box.width;
        switch (choices_.edge) {
        case AlignEdge::left: box.col = reference_.col; break;
        case AlignEdge::centre: box.col = reference_.col + narrower / 2 / cell_tenths; break;
        case AlignEdge::top: box.row = reference_.row; break;
        case AlignEdge::right: {
            // An item begins on a whole cell, so it grows by the fraction that is left over.
            const int fraction = (narrower % cell_tenths + cell_tenths) % cell_tenths;
            box.col = reference_.col + (narrower - fraction) / cell_tenths;
            box.width += fraction;
            break;
        }
        default: break;
        }
    }

    void advance(int columns, int rows) {
        if (choices_.side_by_side) reference_.col += columns;
        if (choices_.stacked) reference_.row += rows;
    }

    AlignChoices choices_;
    CellSize cell_;
    AlignBox reference_; // its row or column runs ahead to the next free place
    bool is_first_ = true;
};

} // namespace

void align_items(ItemBlock& block, const AlignChoices& choices) {
    Aligner aligner{choices, block.cell.or_standard()};
    for (BlockItem& item : block.items) {
        if (std::ranges::any_of(block.items, [&](const BlockItem& repeat) { return travels_with(item, repeat); }))
            continue;
        const AlignBox box = aligner.place_aligned_item(item);
        const int columns = box.col - item.col();
        const int rows = box.row - item.row();
        for (BlockItem& moved : block.items)
            if (&moved == &item || travels_with(moved, item)) moved.shift(columns, rows);
        item.definition.set(layout_of(item.kind).width, box.width);
        item.definition.set(layout_of(item.kind).height, box.height);
    }
}

} // namespace wyn::editor
