/*
 * Brings the screen up to date when a field's record has been altered, and takes a field off it.
 * show_field_change compares the current field with a view of its earlier record: a live control
 * is moved, given new text or destroyed so that the next display makes it anew, while a field
 * without one has its old area removed if the window is displayed. The helpers read current.field
 * as well as their argument, so the field has to be current before the call.
 */
#include "core/display/field_changes.h"

#include "controls/field_controls/button_control.h"
#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/control_state.h"
#include "controls/field_controls/list_control.h"
#include "controls/images/image_traits.h"
#include "core/display/panel_area.h"
#include "core/panels/current.h"
#include "core/window_table/window_hooks.h"
#include "fields/display/kind_display.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t image_names_length = 264; // of an image field's initial value

bool plays_media() { return is_image() && is_media_field(); }

bool has_line_border(Border border) {
    return border == Border::standard || border == Border::line || border == Border::none_aligned ||
           border == Border::flat;
}

bool border_lies_outside(Border border) {
    return border == Border::old_3d || border == Border::thin_3d || border == Border::button_rounded ||
           border == Border::button_square;
}

// A height of 0 stands for one line, whose size depends on the border. With a CELL-HEIGHT of 8, a
// line border gives 24 * 10 / 8 = 30 tenths, which item_area turns back into 24 pixels.
void invalidate_with_size(const Field& field, int width, int height) {
    constexpr int border_margin = 2;
    constexpr int border_growth = 5;

    const Border border = field[field_def::bor_type];
    if (height == 0) height = line_height_tenths(has_line_border(border) ? LineHeight::boxed : LineHeight::plain);
    LayoutArea area = item_area(field[field_def::row], field[field_def::col], width, height);
    // For these borders the area starts 2 pixels further up and left and is 5 larger, so it
    // reaches 3 pixels past the far edges: 80 by 16 becomes 85 by 21. A thin 3D border that is
    // aligned with combos gets 10 more in height instead of 5.
    if (border_lies_outside(border)) {
        const bool aligned_with_combos = border == Border::thin_3d && combo_alignment_height() != 0;
        area = {area.top - border_margin, area.left - border_margin, area.width + border_growth,
                area.height + (aligned_with_combos ? 2 * border_growth : border_growth)};
    }
    area.invalidate();
}

template <class... Items>
bool any_changed(RecordView before, Items... items) {
    // The new values come from current.field, not from an argument.
    return ((before[items] != current.field[items]) || ...);
}

// When the item length is below the program length, the list is taken from the display text,
// otherwise from the initial value.
std::string item_list(const Field& field) {
    return field[field_def::item_len] < field[field_def::prog_len] ? field_display_text().text : field_initial_text();
}

void refill_list_box(const Field& field) {
    const std::string list = item_list(field);
    const ListKind kind = list_kind_of(list);
    // Lists of other kinds are left as they stand, and their list_entry is not reset.
    if (kind != ListKind::items && kind != ListKind::fonts) return;
    fill_font_list(list);
    if (FieldItem* item = find_field_item(ItemKind::attribute, any_list_entry)) item->list_entry = 0;
}

void update_control_texts(const Field& field) {
    switch (field[field_def::ctrl_type]) {
    case ControlKind::push_button: return set_button_caption(field_initial_text());
    case ControlKind::radio_button:
    case ControlKind::check_box: return set_button_caption(field_caption_text());
    case ControlKind::combo_box: return load_combo_items(item_list(field));
    case ControlKind::list_box: return refill_list_box(field);
    default: return;
    }
}

void update_control(const Field& field, RecordView before) {
    using namespace field_def;
    const bool movable = field[no_delete_on_resize];
    // An image gets a new look whatever has changed. A change of row or column alone counts only
    // with no_delete_on_resize; without it, such a change refreshes just the texts.
    const bool needs_new_look = is_image(field) ||
                                any_changed(before, width, height, font_id, curs_skip, colr, justify) ||
                                (movable && any_changed(before, row, col));
    if (!needs_new_look) return update_control_texts(field);
    if (movable) return move_field_control(before[row], before[col]);

    // The next display makes the control anew, and has to apply its output state anew too.
    destroy_field_control();
    field.set_state(field_state::shown | field_state::applied_output | field_state::hosted_control_made, false);
}

// Only the first 264 characters of the initial value are compared, so a change further on does not
// count as another image.
bool shows_another_image(const Field& field, RecordView before) {
    return is_image(field) && (any_changed(before, field_def::curs_skip, field_def::spec_fmt) ||
                               slice(before[field_def::initial_val], 0, image_names_length) !=
                                   slice(field[field_def::initial_val], 0, image_names_length));
}

// Clears the area that both the old and the new size covered: the field stands in it with the larger of each.
void update_drawn_field(const Field& field, RecordView before) {
    using namespace field_def;
    if (!any_changed(before, width, height) && !shows_another_image(field, before)) return;
    const int new_width = field[width];
    const int new_height = field[height];
    constexpr int one_line = 10; // tenths
    // For example, a field that shrinks from 200 to 120 tenths is 200 wide while it is removed and
    // gets its 120 back afterwards.
    if (before[width] > new_width) field.set(width, before[width]);
    if (before[height] > new_height || (new_height == 0 && before[height] <= one_line))
        field.set(height, before[height]);
    remove_field_from_screen();
    field.set(width, new_width);
    field.set(height, new_height);
    // Without the shown state, remove_field_from_screen passes the image over until a display has
    // set the state again.
    if (is_image(field)) field.set_state(field_state::shown, false);
}

} // namespace

bool has_live_control(const Field& field) {
    return field.has_state(field_state::shown) && field[field_def::handle.low] != 0;
}

void invalidate_field_rectangle() {
    invalidate_with_size(current.field, current.field[field_def::width], current.field[field_def::height]);
}

// Leaves alone a field that is not shown, and a media image without a live control. Since
// off_screen ends as false whatever it was before, a caller cannot keep a value of its own in it
// across this call.
void remove_field_from_screen() {
    const Field field = current.field;
    if (!field.has_state(field_state::shown)) return;
    const bool has_control = has_live_control(field);
    if (!has_control && plays_media()) return;
    if (has_control) draw_3d_frame(true);
    // Destroying a control or invalidating the area may repaint the window, which must not show the field again.
    field.set(field_def::off_screen, true);
    if (has_control) destroy_field_control();
    else invalidate_field_rectangle();
    field.set(field_def::off_screen, false);
}

// The field must already hold its new values. With neither a live control nor a displayed window
// nothing is done here.
void show_field_change(RecordView before) {
    const Field field = current.field;
    if (has_live_control(field)) update_control(field, before);
    else if (current.window[window_def::paint_sw] == PaintState::displayed) update_drawn_field(field, before);
}

} // namespace wyn
