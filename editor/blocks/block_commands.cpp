/*
 * Carries out the block commands on the items under session.block_selection, by collecting copies
 * of them, deleting the originals and pasting the copies. Cut, move and align first send the
 * copies through the scratch file and delete only when the whole block has come back, so a failed
 * write leaves the panel as it was. The file then holds the block in one of two layouts: sections
 * is the one that pasting reads, and lettered serves aligning and for_each_selected_item. Copies
 * count ROW and COL from the selection's origin, which therefore travels with them.
 */
#include "editor/blocks/block_commands.h"

#include "core/text/numbers.h"
#include "editor/blocks/align_panel.h"
#include "editor/blocks/alignment.h"
#include "editor/blocks/scratch_file.h"
#include "editor/blocks/selection.h"
#include "editor/items/group_membership.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "windows/mouse/item_outline.h"

#include <set>

namespace wyn::editor {
namespace {

bool has_selection() { return session.block_selection.width != 0; }

// What the scratch file gives back is what may safely be taken out of the panel.
std::optional<Selection> selection_through_scratch(ScratchLayout layout) {
    // Ends without a message: the user is told only about a scratch file that failed.
    if (!has_selection()) return std::nullopt;
    const Selection selection = collect_selection(layout);
    std::optional<ItemBlock> stored = pass_through_scratch_file(selection.block, layout);
    if (!stored) return std::nullopt;
    return Selection{selection.origin, std::move(*stored)};
}

// The current item may be gone, or another may have its id: the one at the cursor is selected afresh.
void forget_current_item() { session.current_item = item::none; }

void end_block_command() {
    display_editor_window();
    session.block_selection = {};
}

// Empty when the user leaves with Escape. The fields are filled beforehand, so an untouched panel
// means no edge, no switches and gaps of 0. The edge needs no table, since AlignEdge has the
// panel's letters as its values: "l" becomes AlignEdge::left.
std::optional<AlignChoices> ask_align_choices() {
    Dialog dialog{align_panel::name, align_panel::data_length};
    const RecordView data = dialog.data();
    for (const Text option : {align_panel::edge, align_panel::stacked, align_panel::side_by_side,
                              align_panel::same_height, align_panel::same_width})
        data.set(option, "n");
    data.set(align_panel::row_gap, "00");
    data.set(align_panel::column_gap, "00");
    if (dialog.converse() == key::escape) return std::nullopt;
    return AlignChoices{.edge = static_cast<AlignEdge>(data[align_panel::edge][0]),
                        .stacked = data[align_panel::stacked] == "y",
                        .side_by_side = data[align_panel::side_by_side] == "y",
                        .row_gap = parse_digits(data[align_panel::row_gap]),
                        .column_gap = parse_digits(data[align_panel::column_gap]),
                        .same_height = data[align_panel::same_height] == "y",
                        .same_width = data[align_panel::same_width] == "y"};
}

// Of the fields that are in the block without their group or repeat group.
std::set<int> owners_left_behind(const ItemBlock& block, Word owner) {
    // A set, so that a group from which several fields were taken is rebuilt once. A field without
    // an owner adds the id 0.
    std::set<int> ids;
    for (const BlockItem& taken : block.items)
        if (taken.kind == ItemKind::field) ids.insert(taken.definition[owner]);
    return ids;
}

// Needs the lettered layout, which sorts the block by position and keeps that order in the file,
// as align_items requires. The originals must be gone before the paste, or their ids would be in
// use and the fields would come back under others.
void align_through_scratch(const AlignChoices& choices) {
    std::optional<Selection> selection = selection_through_scratch(ScratchLayout::lettered);
    if (!selection) return;
    delete_selection(*selection, Removal::to_put_back);
    align_items(selection->block, choices);
    paste_block(selection->block, selection->origin);
    // Pasting sets fields in the panel with GROUP-ID and REPEAT-ID 0. Where the owner itself
    // stayed in the panel, it has to be rebuilt to take them in again.
    for (const int id : owners_left_behind(selection->block, field_def::group_id)) rebuild_group_by_id(id);
    for (const int id : owners_left_behind(selection->block, field_def::repeat_id)) rebuild_repeat_by_id(id);
    forget_current_item();
}

} // namespace

// Also false, but without a message, when nothing is selected.
bool write_selection_to_scratch() { return selection_through_scratch(ScratchLayout::sections).has_value(); }

void read_selection_from_scratch(int col, int row) {
    // A PanelCell has the row first, the reverse of this function's parameters.
    paste_block(read_scratch_file(ScratchLayout::sections), {row, col});
    forget_current_item();
}

void cut_selection() {
    // When the scratch file fails nothing is deleted, yet the selection still ends below.
    if (const std::optional<Selection> selection = selection_through_scratch(ScratchLayout::sections)) {
        delete_selection(*selection, Removal::for_good);
        forget_current_item();
    }
    end_block_command();
}

void copy_selection() {
    // The result can be ignored: a failure has already been shown, and the selection ends either
    // way.
    write_selection_to_scratch();
    end_block_command();
}

void paste_at_cursor() {
    // The cursor stands one cell outside the panel while the panel itself is selected that way.
    read_selection_from_scratch(std::max(session.edit_cursor_col, 0), std::max(session.edit_cursor_row, 0));
    display_editor_window();
}

void clear_selection() {
    if (has_selection()) {
        // Does not go through the scratch file, so what was last cut or copied can still be
        // pasted.
        delete_selection(collect_selection(ScratchLayout::sections), Removal::for_good);
        forget_current_item();
    }
    end_block_command();
}

bool move_selection(int columns, int rows) {
    const std::optional<Selection> selection = selection_through_scratch(ScratchLayout::sections);
    if (!selection) return false;
    delete_selection(*selection, Removal::to_put_back);
    // A block from row 5, column 10 moved by 3 columns and -2 rows is pasted at row 3, column 13.
    // The rectangle moves by the same amounts, so that the next move collects the items where they
    // are now.
    paste_block(selection->block, {selection->origin.row + rows, selection->origin.col + columns});
    session.block_selection.col += columns;
    session.block_selection.row += rows;
    display_editor_window();
    return true;
}

void align_selection() {
    if (!has_selection()) return;
    poll_input_release();
    const std::optional<AlignChoices> choices = ask_align_choices();
    remove_outline();
    activate_edit_window();
    if (choices) {
        align_through_scratch(*choices);
        // The file now has the lettered layout, which a paste would misread as sections, so it is
        // emptied. After Escape it was never written and keeps its contents.
        create_scratch_file();
    }
    end_block_command();
}

void for_each_selected_item(void (*apply)(int item)) {
    std::optional<Selection> selection = selection_through_scratch(ScratchLayout::lettered);
    if (!selection) return;
    // Back from places within the block to places in the panel, before the definitions reach the
    // session's buffers.
    selection->block.shift(selection->origin.col, selection->origin.row);
    const auto apply_to_field = [apply](const RecordBuffer& field) {
        session.field = field;
        apply(field[field_def::id]);
    };
    for (const BlockItem& selected : selection->block.items) {
        if (selected.kind == ItemKind::static_text) {
            session.static_text = selected.definition;
            apply(item::static_text);
        } else if (selected.kind == ItemKind::field) {
            apply_to_field(selected.definition);
        }
        // Groups and repeat groups are not passed to `apply` themselves, only their members;
        // scroll bars are left out. A field that belongs to both a selected group and a selected
        // repeat group is visited twice.
        std::ranges::for_each(selected.members, apply_to_field);
    }
}

} // namespace wyn::editor
