/*
 * Paints a custom field during its input and keeps the caret in sight. The constructor settles
 * colour and alignment, `draw_on_entry` paints only what entry has changed, and `draw_on_exit`
 * puts back the normal look. Font and alignment are shared with other painting code, so each
 * drawing or measuring step sets them again through `prepare_to_draw`. The edit's `display_offset`
 * says which character is the first to show.
 */
#include "fields/input/custom_field_view.h"

#include "controls/caret/entry_caret.h"
#include "controls/colours/field_colour.h"
#include "controls/text/text_measure.h"
#include "core/converse_record/converse_record.h"
#include "core/fonts/fonts.h"
#include "core/groups/group_members.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "fields/display/show_field.h"
#include "fields/input/active_edit.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "windows/input_hooks.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// Rows that overlap share their border lines, so the row with the cursor draws its own again.
bool rows_overlap() { return repeat_of(current.field)[repeat_def::vert_gap] < 0; }

} // namespace

void redisplay_custom_field(std::string_view text, int display_offset, uint8_t colour) {
    const Repeat repeat = repeat_of(current.field);
    // In such a column the rows scroll sideways together, so the offset is stored for the whole
    // repeat and all of it is scrolled, not just this field.
    if (in_scrolling_text_column() && repeat[repeat_def::fld_cnt] == 1) {
        repeat.set(repeat_def::hor_disp, display_offset);
        converse_record.set(converse_data::next_hor, display_offset);
        // Both guards end with this block, so the field below is painted with its own alignment
        // again. The font has no guard and is selected anew after the scroll.
        const Restore justification{edit_state.edit_justify};
        const Restore group{current.repeat, repeat};
        scroll_repeat();
        select_font_color(current_field_font_id());
    }
    if (is_custom_field()) show_field_by_type(text, display_offset, colour);
}

CustomFieldView::CustomFieldView(FieldEdit& edit, int length, bool spare_position)
    : edit_{edit}, justify_{justify_class(true)}, caret_width_{current.field[field_def::width]} {
    // Widens the caret's range by about two average characters: width 100 and length 10 give 100 +
    // 200 / 10 = 120. The test of the length also prevents a division by zero.
    if (spare_position && length > 0) caret_width_ += 2 * caret_width_ / length;

    // The first colour that is not 0 wins: the group's highlight, the cursor colour, then the
    // field's own. Only the cursor colour sets the flag that makes entry and exit repaint the
    // border.
    colour_ = static_cast<uint8_t>(group_highlight_colour());
    if (colour_ == 0) {
        colour_ = effective_cursor_colour(current.field[field_def::cur_colr]);
        in_cursor_colour_ = colour_ != 0;
    }
    if (colour_ == 0) colour_ = field_color(FieldColour::effective);
}

// Ends what the input has left in shared state: the item's mark and the alignment, which would
// otherwise affect other fields.
CustomFieldView::~CustomFieldView() {
    if (transparent_item_ != nullptr && edit_.field) transparent_item_->being_edited = false;
    edit_state.edit_justify = 0;
}

void CustomFieldView::draw_on_entry(int cursor, bool aligned_left, bool text_differs) {
    if (in_scrolling_text_column()) {
        // The column may already be scrolled, so the edit takes over its offset, and moves back
        // only if the cursor would lie to the left of it.
        edit_.display_offset = std::max<int>(repeat_of(current.field)[repeat_def::hor_disp], 0);
        if (cursor < edit_.display_offset) shift_to(cursor);
    }
    // A text that has moved is drawn as it now stands; its border keeps the colour it has.
    if (aligned_left) draw();
    else if (in_cursor_colour_ || rows_overlap()) draw_with_border(colour_);
    else if (text_differs) draw();

    // The item is remembered so that the destructor can take the mark off again.
    if (current.field[field_def::refresh_only_on_change]) {
        transparent_item_ = &add_field_item(ItemKind::attribute, current.field[field_def::occurrence]);
        transparent_item_->being_edited = true;
    }
}

void CustomFieldView::draw() {
    prepare_to_draw();
    show_field_by_type(edit_.text, edit_.display_offset, colour_);
}

void CustomFieldView::draw_on_exit() {
    justify_ = justify_class(false);
    take_justified_text_shift(true);
    // A scrolling column keeps its offset, which its rows share; any other field shows its start
    // again.
    if (!in_scrolling_text_column()) edit_.display_offset = 0;
    if (in_cursor_colour_ || rows_overlap()) draw_with_border(field_color(FieldColour::effective));
    else draw();
    if (current.panel.runtime().mark_shown) redraw_field_mark(MarkScope::current_field);
}

void CustomFieldView::show_caret(int position) {
    if (position < edit_.display_offset) shift_to(position);
    // Each round asks how far the text must still move. At position 12 a shift of 3 makes the
    // offset 3, and the caret is tried again at 9. The loop ends when no shift is needed or the
    // offset has reached the caret.
    for (;;) {
        prepare_to_draw();
        const int offset = edit_.display_offset;
        const Caret caret{position - offset, slice(edit_.text, as_size(offset)), caret_width_};
        const int shift =
            scroll_to_panel_cell(current.field[field_def::row], current.field[field_def::col], caret).caret_shift;
        if (shift == 0 || offset >= position) break;
        shift_to(offset + shift);
    }
    if (take_justified_text_shift(false) != 0) shift_to(edit_.display_offset);
    // Cleared before the wait for a key, so that it does not apply to other fields painted
    // meanwhile; `prepare_to_draw` sets it again.
    edit_state.edit_justify = 0;
}

int CustomFieldView::position_under_mouse() {
    prepare_to_draw();
    return find_char_at_x(current.panel[panel_def::col] + current.field[field_def::col], edit_.text,
                          edit_.display_offset, current.field[field_def::width]);
}

// Any wait or scroll may have painted other fields since.
void CustomFieldView::prepare_to_draw() const {
    edit_state.edit_justify = justify_;
    select_font_color(current_field_font_id());
}

void CustomFieldView::draw_with_border(uint8_t colour) {
    prepare_to_draw();
    redisplay_with_cursor_colour(edit_.text, edit_.display_offset, colour);
}

void CustomFieldView::shift_to(int offset) {
    edit_.display_offset = offset;
    prepare_to_draw();
    redisplay_custom_field(edit_.text, offset, colour_);
}

} // namespace wyn
