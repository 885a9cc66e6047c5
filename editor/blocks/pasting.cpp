/*
 * Puts a block into the current panel at a given cell. The block is first brought to the panel's
 * cell size and moved to its place, then its items are added kind by kind. Fields go in before the
 * group or repeat group that lists them, because a field may get a new id and the owner's list has
 * to name that one. One Paster serves the whole block, since its map of new ids must span the
 * owners.
 */
#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/statics/statics.h"
#include "editor/blocks/selection.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/editor_state.h"
#include "fields/records/field_directory.h"

#include <map>

namespace wyn::editor {
namespace {

class Paster {
public:
    void paste(BlockItem& pasted) {
        switch (pasted.kind) {
        case ItemKind::static_text: return paste_static(pasted.definition);
        case ItemKind::field: return place_pasted_field(pasted.definition);
        case ItemKind::group: return paste_group(pasted);
        case ItemKind::repeat: return place_fields_of_repeat(pasted);
        }
    }

private:
    static void paste_static(const RecordBuffer& text) {
        // An id that the panel already uses is given up, so that the pasted static does not go in
        // under that of another.
        if (text[static_def::id] != 0 && find_static(text[static_def::id], 0, 0)) text.set(static_def::id, 0);
        text.set(static_def::col, free_static_column(text[static_def::row], text[static_def::col]));
        call_api_function(Function::set_static_def, text);
    }

    // Gives the record the id that the field has in the panel. A member of both a group and a repeat group comes
    // with each, and is placed once.
    void place_pasted_field(const RecordBuffer& field) {
        // A field keeps its id if the panel has none there, otherwise it gets the lowest free one.
        // If 5 is taken and 8 is free, it becomes 8. When the same field comes again with its
        // other owner, try_emplace keeps the first entry, so that copy also becomes 8 and nothing
        // more is placed.
        const int old_id = field[field_def::id];
        const bool is_usable = old_id > 0 && current.panel.field(old_id).place().bytes().empty();
        const auto [entry, is_new] =
            new_ids_.try_emplace(old_id, is_usable ? old_id : lowest_free_field_id(current.panel));
        field.set(field_def::id, entry->second);
        if (!is_new) return;

        // These refer to the panel that the field came from. Its owner, if pasted too, names it in
        // its own list.
        for (const Word cleared : {field_def::tab_num, field_def::group_id, field_def::repeat_id})
            field.set(cleared, 0);
        call_api_function(Function::set_field_def, field);
        const ControlKind kind = field[field_def::ctrl_type];
        if (kind != ControlKind::push_button && kind != ControlKind::image) return;
        // add_button_key_to_panel takes no argument, so the field is put into the session's buffer
        // first.
        session.field = field;
        add_button_key_to_panel();
    }

    void place_members(BlockItem& owner) {
        for (const RecordBuffer& member : owner.members) place_pasted_field(member);
        // Only now do the members' records hold the ids they have in this panel.
        owner.list_members();
    }

    void paste_group(BlockItem& group) {
        place_members(group);
        if (current.panel.group(group.id())) group.definition.set(group_def::id, 0);
        call_api_function(Function::set_group_def, group.definition);
    }

    void place_fields_of_repeat(BlockItem& repeat) {
        place_members(repeat);
        // There is one record for each bar id that is not 0, the vertical one first. The iterator
        // therefore moves only when a bar is there: with a horizontal bar alone, the first record
        // is that bar.
        auto bar = repeat.scroll_bars.begin();
        for (const Word bar_id : {repeat_def::vert_bar_id, repeat_def::hor_bar_id}) {
            if (repeat.definition[bar_id] == 0) continue;
            place_pasted_field(*bar);
            repeat.definition.set(bar_id, (*bar++)[field_def::id]);
        }
    }

    std::map<int, int> new_ids_; // of the fields placed so far, by the ids they came with
};

void set_pasted_repeat(const BlockItem& repeat) {
    if (current.panel.repeat(repeat.id())) repeat.definition.set(repeat_def::id, 0);
    call_api_function(Function::set_repeat_def, repeat.definition);
}

} // namespace

void paste_block(ItemBlock block, PanelCell origin) {
    // Scaling has to come before the shift, as it applies to distances within the block and not to
    // the origin. Column 4 at 8 pixels becomes 2 at 16, and with origin column 10 lands in 12; the
    // other way round it would land in 7.
    block.scale_to_cell_size({current.panel[panel_def::cell_width], current.panel[panel_def::cell_height]});
    block.shift(origin.col, origin.row);
    Paster paster;
    for (const ItemKind kind : {ItemKind::static_text, ItemKind::field, ItemKind::group, ItemKind::repeat})
        for (BlockItem& pasted : block.items)
            if (pasted.kind == kind) paster.paste(pasted);
    // Last of all, or their occurrences would take the ids of fields that are still to come.
    for (const BlockItem& pasted : block.items)
        if (pasted.kind == ItemKind::repeat) set_pasted_repeat(pasted);
}

} // namespace wyn::editor
