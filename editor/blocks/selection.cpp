/*
 * Collects copies of the selected items and deletes the originals. What is selected is either a
 * rectangle or the current item alone, and the layout decides how grouped fields are taken: in
 * sections they go with their group, in lettered they may also go singly, to be aligned. Copies
 * are made to agree with the panel, so that lists name only fields that exist and belong there.
 * Deletion works from the same copies, after moving them back to their places in the panel.
 */
#include "editor/blocks/selection.h"

#include "core/api/call_api_function.h"
#include "core/groups/groups.h"
#include "core/repeats/repeat_groups.h"
#include "core/statics/statics.h"
#include "editor/items/current_item.h"
#include "editor/items/definitions.h"
#include "editor/items/item_commands.h"

namespace wyn::editor {
namespace {

// The far edges are outside: row 2 with height 3 holds rows 2, 3 and 4. Callers pass an item's own
// ROW and COL, so an item that merely reaches into the block is not in it.
bool block_holds(const BlockSelection& block, int row, int col) {
    return row >= block.row && row < block.row + block.height && col >= block.col && col < block.col + block.width;
}

bool has_group(const Field& field) { return static_cast<bool>(field.panel().group(field[field_def::group_id])); }
bool has_repeat(const Field& field) { return static_cast<bool>(repeat_of(field)); }

// A field that names a group which is gone could be taken into another that has got the id since.
RecordBuffer copy_of_field(const Field& field) {
    RecordBuffer copy = read_field_def(field.id());
    if (!has_group(field)) copy.set(field_def::group_id, 0);
    if (!has_repeat(field)) copy.set(field_def::repeat_id, 0);
    return copy;
}

BlockItem copy_of_static(const Static& text) {
    // Only the bits under id_mask are the id; the cell is passed along with it.
    return {ItemKind::static_text,
            read_static_def(text[static_def::id] & static_def::id_mask, text[static_def::row], text[static_def::col])};
}

BlockItem copy_of_group(const Group& group) {
    BlockItem copy{ItemKind::group, read_group_def(group[group_def::id])};
    for (const int id : wyn::group_member_ids(group)) {
        // A listed field counts only if it exists and names this group in return.
        const Field field = current.panel.field(id);
        if (field && field[field_def::group_id] == copy.id()) copy.members.push_back(copy_of_field(field));
    }
    // The list is cut to the members that were found before list_members writes into it. With 3 of
    // 5 left it takes 6 bytes.
    copy.definition.resize(group_def::fld_ids, copy.members.size() * sizeof(int16_t));
    copy.definition.fit_variable_part();
    copy.list_members();
    return copy;
}

BlockItem copy_of_repeat(const Repeat& repeat) {
    BlockItem copy{ItemKind::repeat, read_repeat_def(repeat[repeat_def::id])};
    for (const int id : repeat_base_ids(repeat)) {
        const Field field = current.panel.field(id);
        // Occurrences are left out, as setting the repeat group in the panel makes them again from
        // its base fields.
        if (is_member_of(field, repeat) && !field.is_occurrence()) copy.members.push_back(copy_of_field(field));
    }
    copy.list_members();
    for (const Word bar : {repeat_def::vert_bar_id, repeat_def::hor_bar_id}) {
        if (const Field field = current.panel.field(repeat[bar])) copy.scroll_bars.push_back(copy_of_field(field));
        else copy.definition.set(bar, 0);
    }
    return copy;
}

void add_groups_in(const BlockSelection& area, ItemBlock& block) {
    for (const Group& group : current.panel.groups())
        if (block_holds(area, group[group_def::row], group[group_def::col]))
            block.items.push_back(copy_of_group(group));
}

// A field of a repeat group goes only with that, wherever the repeat group stands. A field of a
// group goes alone only in the lettered layout, and only if the group's own cell is outside the
// block. In sections it then stays in the panel, so cutting a block does not tear a group apart.
bool goes_by_itself(const Field& field, const BlockSelection& area, ScratchLayout layout) {
    if (field.is_occurrence() || has_repeat(field) || !block_holds(area, field[field_def::row], field[field_def::col]))
        return false;
    const Group group = current.panel.group(field[field_def::group_id]);
    return !group ||
           (layout == ScratchLayout::lettered && !block_holds(area, group[group_def::row], group[group_def::col]));
}

void add_items_in(const BlockSelection& area, ScratchLayout layout, ItemBlock& block) {
    for (const Static& text : current.panel.statics())
        if (block_holds(area, text[static_def::row], text[static_def::col]))
            block.items.push_back(copy_of_static(text));
    for (const Field& field : current.panel.fields())
        if (goes_by_itself(field, area, layout)) block.items.push_back({ItemKind::field, copy_of_field(field)});
    add_groups_in(area, block);
    for (const Repeat& repeat : current.panel.repeats())
        if (block_holds(area, repeat[repeat_def::row], repeat[repeat_def::col]))
            block.items.push_back(copy_of_repeat(repeat));
}

void add_single_field(const Field& field, ScratchLayout layout, ItemBlock& block) {
    if (!field || field.is_occurrence()) return;
    const RecordBuffer& copy = block.items.emplace_back(BlockItem{ItemKind::field, copy_of_field(field)}).definition;
    // For aligning, the owners' ids are kept, because align_through_scratch uses them to rebuild
    // the groups left in the panel. In sections the field leaves its owners behind.
    if (layout == ScratchLayout::lettered) return;
    copy.set(field_def::group_id, 0);
    copy.set(field_def::repeat_id, 0);
}

// The item itself comes first. To align a group alone is to align its fields.
void add_current_item(ScratchLayout layout, ItemBlock& block) {
    const ItemRef which = current_item_ref();
    // A kind above 0 is itself the id of a field.
    if (which.kind > 0) {
        add_single_field(current.panel.field(which.kind), layout, block);
    } else if (which.kind == item::static_text) {
        if (find_static(0, which.static_row, which.static_col))
            block.items.push_back(copy_of_static(current.static_item));
    } else if (const Group group = current.panel.group(which.id); which.kind == item::group && group) {
        if (layout == ScratchLayout::sections) return block.items.push_back(copy_of_group(group));
        for (const int id : wyn::group_member_ids(group)) add_single_field(current.panel.field(id), layout, block);
    } else if (const Repeat repeat = current.panel.repeat(which.id); which.kind == item::repeat && repeat) {
        block.items.push_back(copy_of_repeat(repeat));
        // Groups that begin within the repeat group travel with it. The area takes a tenth of
        // WIDTH and HEIGHT, so a WIDTH of 205 covers 20 columns.
        add_groups_in({repeat[repeat_def::col], repeat[repeat_def::row], repeat[repeat_def::width] / 10,
                       repeat[repeat_def::height] / 10},
                      block);
    }
}

void delete_block_field(const RecordBuffer& field) {
    // A member of both a group and a repeat group comes up twice, and the second time it is
    // already gone.
    if (!current.panel.field(field[field_def::id])) return;
    // delete_field_keep_groups takes no argument and works on the current item, which is set to
    // this field until the function returns.
    const Restore keep{session.current_item, int{field[field_def::id]}};
    delete_field_keep_groups();
}

void delete_block_item(const BlockItem& doomed, Removal removal) {
    switch (doomed.kind) {
    case ItemKind::static_text: call_api_function(Function::delete_static, doomed.definition); return;
    case ItemKind::field: return delete_block_field(doomed.definition);
    case ItemKind::group: call_api_function(Function::delete_group, doomed.definition); break;
    case ItemKind::repeat: call_api_function(Function::delete_repeat, doomed.definition); break;
    }
    // The owner has just been deleted, so a group that a member still has is another one. When
    // deleting for good, such a member stays with it. When the items are to be put back it must go
    // as well, or the paste would find its id in use and add a second field.
    for (const RecordBuffer& member : doomed.members)
        if (removal == Removal::to_put_back || !has_group(current.panel.field(member[field_def::id])))
            delete_block_field(member);
    for (const RecordBuffer& bar : doomed.scroll_bars) delete_block_field(bar);
}

} // namespace

Selection collect_selection(ScratchLayout layout) {
    const BlockSelection& area = session.block_selection;
    Selection found{{area.row, area.col},
                    {{current.panel[panel_def::cell_width], current.panel[panel_def::cell_height]}, {}}};
    if (area.width == BlockSelection::current_item_alone) {
        add_current_item(layout, found.block);
        // With the current item alone there is no rectangle to start from, so the item's own cell
        // is the origin. This must be read before sorting, which may bring another item to the
        // front.
        if (!found.block.items.empty())
            found.origin = {found.block.items.front().row(), found.block.items.front().col()};
    } else {
        add_items_in(area, layout, found.block);
    }
    if (layout == ScratchLayout::lettered) found.block.sort_by_position();
    // An item at row 7, column 12 in a block from row 5, column 10 ends up at row 2, column 2.
    found.block.shift(-found.origin.col, -found.origin.row);
    return found;
}

// Repeat groups go before groups, so that none is rebuilt for each member that a group loses.
void delete_selection(Selection selection, Removal removal) {
    // The delete calls receive these definitions, which must give the places in the panel again.
    selection.block.shift(selection.origin.col, selection.origin.row);
    for (const ItemKind kind : {ItemKind::static_text, ItemKind::field, ItemKind::repeat, ItemKind::group})
        for (const BlockItem& doomed : selection.block.items)
            if (doomed.kind == kind) delete_block_item(doomed, removal);
}

} // namespace wyn::editor
