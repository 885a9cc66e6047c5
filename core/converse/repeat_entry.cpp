/*
 * Brings the row asked for in NEXT-OCCURS into the visible part of a repeat group and scrolls the
 * group when needed. The row choice may overwrite NEXT-VERT, which the scroll step then reads, and
 * both work on current.repeat, so the group must be selected first.
 */
#include "core/converse/repeat_entry.h"

#include "core/converse_record/converse_record.h"
#include "core/groups/groups.h"
#include "core/panels/current.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// Sets the group's cursor row. Answers whether the group must scroll for it, to what NEXT-VERT then says.
bool choose_row_of(int occurrence) {
    // With one column, 5 visible rows and displacement 10, occurrence 13 is row 3 and needs no
    // scroll; 20 of 100 goes to row 5 with NEXT-VERT 15, and 4 to row 1 with NEXT-VERT 3.
    const Repeat& repeat = current.repeat;
    const int across = std::max<int>(repeat[repeat_def::hor_occ], 1);
    const int visible = repeat[repeat_def::vert_vis] * across;
    const int row = occurrence - repeat[repeat_def::vert_disp];
    if (row >= 1 && row <= visible) {
        repeat.set(repeat_def::last_occurs, row);
        return false;
    }
    if (row > visible) {
        occurrence = std::min(occurrence, repeat[repeat_def::vert_occ] * across);
        converse_record.set(converse_data::next_occurs, occurrence);
    }
    // A group shorter than its window puts the cursor on its last row: 3 occurrences in 5 visible
    // rows give row 3 and NEXT-VERT 0.
    const int new_row = row < 1 ? 1 : std::min(visible, occurrence);
    converse_record.set(converse_data::next_vert, occurrence - new_row);
    repeat.set(repeat_def::last_occurs, new_row);
    return true;
}

// Compares with the new cursor row, so it must run after choose_row_of; an old row of 0 means
// there is nothing to clear.
void remove_held_highlight(int old_row) {
    if (old_row == 0 || old_row == current.repeat[repeat_def::last_occurs]) return;
    const Restore selection{current.field};
    if (find_group(current.field[field_def::group_id]) &&
        current.group[group_def::select_type] == SelectType::colour_hold)
        update_group_choice(GroupChoice::remove, old_row);
}

// No row lies before the first, so a position above it shows the group from its top.
void scroll_as_asked() {
    const Repeat& repeat = current.repeat;
    const int down = std::max<int>(converse_record[converse_data::next_vert], 0);
    const int across = std::max<int>(converse_record[converse_data::next_hor], 0);
    if (down == repeat[repeat_def::vert_disp] && across == repeat[repeat_def::hor_disp]) return;
    repeat.set(repeat_def::vert_disp, down);
    repeat.set(repeat_def::hor_disp, across);
    scroll_repeat();
}

} // namespace

void position_repeat_group(bool first_pass) {
    select_repeat(current.field[field_def::repeat_id]);
    if (first_pass) {
        bool scroll = converse_record[converse_data::disp_sw] == DisplacementUse::repeat_position;
        if (const int occurrence = converse_record[converse_data::next_occurs]; occurrence > 0) {
            const int old_row = current.repeat[repeat_def::last_occurs];
            scroll |= choose_row_of(occurrence);
            remove_held_highlight(old_row);
        }
        if (scroll) scroll_as_asked();
    }
    // Written back in later passes too, so that the record holds the displacement in force and not
    // a negative request.
    converse_record.set(converse_data::next_vert, current.repeat[repeat_def::vert_disp]);
    converse_record.set(converse_data::next_hor, current.repeat[repeat_def::hor_disp]);
}

} // namespace wyn
