// Fitting the anchored items of the current panel to its window.
#include "core/layout/anchors.h"

#include "core/converse_record/converse_record.h"
#include "core/display/field_changes.h"
#include "core/display/panel_area.h"
#include "core/events/event_state.h"
#include "core/groups/groups.h"
#include "core/layout/anchoring.h"
#include "core/layout/subpanel_window.h"
#include "core/panels/panel_definition.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_definition.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/field_definition.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

#include <algorithm>

namespace wyn {
namespace {

// In cells, and negative when the window has shrunk.
struct SizeChange {
    int width = 0;
    int height = 0;
};

struct AnchoredItem {
    int id = 0;
    AnchorAction action;
};

// Items are taken by id, and last first, because moving one rearranges its area.
template <class Item>
std::vector<AnchoredItem> anchored(const std::vector<Item>& items, Word id, Byte anchor, SizeChange change) {
    // An item whose action is empty is left out, so a change of 0 by 0 gives an empty list and
    // touches nothing on the screen.
    std::vector<AnchoredItem> found;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (const AnchorAction action = anchor_action((*item)[anchor], change.width, change.height))
            found.push_back({(*item)[id], action});
    return found;
}

// The change goes to the subpanel's own window, whose size and place are in cells, so the action
// is added without conversion. A popup, or a subpanel that is not shown, is left as it is.
void resize_subpanel_window(const Field& field, AnchorAction action) {
    if (field[field_def::curs_skip] == Usage::subpanel_popup || !field.has_state(field_state::shown)) return;
    const Window window = subpanel_window_of(field);
    if (!window) return;
    // size_panel_window works on the current window, so the subpanel's is selected for the call
    // and the former selection comes back on return.
    const Restore selection{current};
    current.window = window;
    window.add(window_def::width, action.widen);
    window.add(window_def::height, action.heighten);
    window.add(window_def::col, action.move_right);
    window.add(window_def::row, action.move_down);
    size_panel_window();
}

// The height from which stretching starts, in tenths. A custom control or entry field may store 0,
// and adding to that would lose the line it really occupies, so the line height for its border is
// used. Other kinds are taken as stored.
int height_to_stretch(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    if (field[field_def::height] != 0 || (kind != ControlKind::custom && kind != ControlKind::entry))
        return field[field_def::height];
    const Border border = field[field_def::bor_type];
    return line_height_tenths(border == Border::standard || border == Border::line ? LineHeight::boxed
                                                                                   : LineHeight::plain);
}

void stretch(const Field& field, AnchorAction action) {
    // The result stays between one cell and what a 16-bit word holds. With 10 tenths to a cell, a
    // width of 50 and a change of 3 cells gives 80, while a change of -7 gives 10 and not -20.
    const auto stretched = [](int tenths, int cells) {
        return std::clamp(tenths + cells * tenths_per_cell, tenths_per_cell, int{INT16_MAX});
    };
    if (action.widen != 0) field.set(field_def::width, stretched(field[field_def::width], action.widen));
    if (action.heighten != 0) field.set(field_def::height, stretched(height_to_stretch(field), action.heighten));
}

// A subpanel passes the change to its window. A live control is moved along with its record, and a
// field that is drawn is taken off the screen, changed and left to be displayed again.
void reflow_field(const Field& field, AnchorAction action) {
    if (field[field_def::ctrl_type] == ControlKind::subpanel) return resize_subpanel_window(field, action);
    current.field = field;
    // The old place is kept because the record is changed before move_field_control is told where
    // the control was.
    const int row = field[field_def::row];
    const int col = field[field_def::col];
    if (has_live_control(field)) {
        stretch(field, action);
        field.add(field_def::row, action.move_down);
        field.add(field_def::col, action.move_right);
        return move_field_control(row, col);
    }

    // Has to come before the record changes, while the field still has the size and place at which
    // it was drawn.
    remove_field_from_screen();
    stretch(field, action);
    if (action.moves()) reposition_field(field, row + action.move_down, col + action.move_right);
    if (action.moves() || field[field_def::ctrl_type] == ControlKind::image) field.set_state(field_state::shown, false);
    invalidate_field_rectangle();
}

void reflow_group(const Group& group, AnchorAction action) {
    // The copy is needed twice over: deleting removes the entry, and set_group_def wants a record
    // outside the panel. Setting the group anew also puts it at the sorted place for its new row
    // and column. delete_group clears the members' group ids, and set_group_def gives them back
    // because the group then counts as new.
    DefinitionCopy copy{group.place()};
    const RecordView record = copy.view();
    record.add(group_def::col, action.move_right);
    record.add(group_def::row, action.move_down);
    // Place is kept in cells but size in tenths, so only the size is converted.
    record.add(group_def::width, action.widen * tenths_per_cell);
    record.add(group_def::height, action.heighten * tenths_per_cell);
    delete_group(record[group_def::id]);
    set_group_def(record);
}

// More rows may be in view now than the program's block holds from VERT-DISP on.
void keep_view_inside_block(const Repeat& repeat) {
    // Without a field pointer the rows come from the group's file, which is read as far as they are shown.
    const RepeatExtensionSlot* slot = slot_of(repeat);
    if (slot == nullptr || slot->field_data.source == BlockSource::none || !block_outside_display(repeat)) return;
    const int visible = repeat[repeat_def::vert_vis];
    const int block_end = slot->block_disp + slot->block_occs;
    // In these cases scrolling back to the block's end cannot help: the block has no valid start,
    // it already reaches the end of the view and so is lacking at the top, or it has fewer rows
    // than the view. The program is then asked for other rows through the pending key.
    if (slot->block_disp < 0 || block_end >= repeat[repeat_def::vert_disp] + visible || slot->block_occs < visible) {
        events.pending_key = key::more;
        return;
    }

    // Puts the last visible row on the block's last row. A block of 10 rows from 20 ends at 30; a
    // view of 6 rows from 26 would reach 32, so VERT-DISP becomes 24.
    repeat.set(repeat_def::vert_disp, block_end - visible);
    // When the converse record's next field lies in this table, NEXT-VERT has to follow, or it
    // would keep the old scroll position.
    const Field next_field = repeat.panel().field(converse_record[converse_data::next_fld_id]);
    if (converse_record[converse_data::next_panel] == repeat.panel().name() &&
        next_field[field_def::repeat_id] == repeat[repeat_def::id])
        converse_record.set(converse_data::next_vert, block_end - visible);
}

// Rebuilds the table from a changed copy of its definition, since its rows are made anew for the
// new height. VERT-OCC is raised for the rebuild and then put back.
void reflow_repeat(const Repeat& repeat, AnchorAction action) {
    const int old_height = repeat[repeat_def::height];
    if (old_height == 0) return; // no rows to reckon a new count from
    DefinitionCopy copy{repeat.place()};
    const RecordView record = copy.view();
    record.add(repeat_def::col, action.move_right);
    record.add(repeat_def::row, action.move_down);
    record.add(repeat_def::width, action.widen * tenths_per_cell);
    record.add(repeat_def::height, action.heighten * tenths_per_cell);

    // Rows are built up to VERT-OCC, which for the time has to be enough to fill the new height. A table in the
    // program's data ends where it ends, though: a row below it would show and take what the program keeps next.
    const int occurrences = record[repeat_def::vert_occ];
    // The division rounds down and the 1 makes up for it, so there are enough rows. If the height
    // goes from 100 to 250 with 5 rows in view, this gives (2 + 1) * 5 = 15, where 12.5 would fill
    // it.
    int rows = (record[repeat_def::height] / old_height + 1) * record[repeat_def::vert_vis];
    if (slot_of(repeat) == nullptr)
        rows = std::min<int>(rows, std::max<int>(occurrences, record[repeat_def::vert_vis]));
    record.set(repeat_def::vert_occ, std::min(rows, int{INT16_MAX}));
    // Both are read before the rebuild, so that the temporary VERT-OCC leaves no trace in them.
    const int32_t program_length = panel_program_length();
    const int32_t program_count = panel_program_count();
    delete_repeat(record[repeat_def::id]);
    set_repeat_def(record);

    // The program's data is as it was.
    const Repeat rebuilt = current.panel.repeat(record[repeat_def::id]);
    // The table is looked up again by id, because the handle passed in belongs to the entry that
    // was deleted.
    rebuilt.set(repeat_def::vert_occ, occurrences);
    set_panel_program_length(program_length);
    set_panel_program_count(program_count);
    keep_view_inside_block(rebuilt);
}

} // namespace

void reflow_anchored_fields(int old_width, int old_height) {
    const Panel panel = current.panel;
    const SizeChange change{current.window[window_def::width] - old_width,
                            current.window[window_def::height] - old_height};

    std::vector<Field> fields = panel.fields();
    // Only base fields are adjusted here. The occurrences belong to the repeat groups, which are
    // rebuilt last, after the fields they repeat have their new size and place.
    std::erase_if(fields, [](const Field& field) { return field.is_occurrence(); });
    for (const auto& [id, action] : anchored(fields, field_def::id, field_def::anchor, change))
        reflow_field(panel.field(id), action);
    for (const auto& [id, action] : anchored(panel.groups(), group_def::id, group_def::anchor, change))
        reflow_group(panel.group(id), action);
    for (const auto& [id, action] : anchored(panel.repeats(), repeat_def::id, repeat_def::anchor, change))
        reflow_repeat(panel.repeat(id), action);
}

void anchor_panel_once() {
    const Panel panel = current.panel;
    // The mark is set at the first call even if the panel does not ask for anchoring, so every
    // later call returns here until the mark is cleared.
    if (std::exchange(panel.runtime().anchors_applied, true)) return;
    if (panel[panel_def::anchor_existing_window] && current.window[window_def::anchored])
        reflow_anchored_fields(panel[panel_def::width], panel[panel_def::height]);
}

} // namespace wyn
