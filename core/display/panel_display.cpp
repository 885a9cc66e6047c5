/*
 * Displays a panel in layers, from the background up to the fields that lie on top of everything.
 * The panel's initial_sw decides how much is drawn: unless it says displayed, and provided
 * no_display is off, the background, frames, boxes and statics are drawn as well as the fields.
 * The drawing routines take their item from the current records, so each layer makes an item
 * current before it calls them. Images that could not be painted along with the other fields raise
 * image_redraw_pending and get a second pass.
 */
#include "core/display/panel_display.h"

#include "controls/colours/panel_background.h"
#include "core/display/image_redraw.h"
#include "core/display/message_line.h"
#include "core/display/panel_area.h"
#include "core/groups/groups.h"
#include "core/layout/anchors.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/statics/statics.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "fields/display/show_field.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/field_text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// A toolbar of this WIDTH is as wide as its window.
constexpr int spanning_toolbar_width = 1280;

// What the layers under the statics and those over them are told apart by.
enum class Layer { under_statics, over_statics };

// A spanning toolbar has the window's width only while its background is painted. A static at the
// start of its last row is widened for good, to at most 32767 tenths: a window 4000 wide would
// need 40000 and gets 32767.
void paint_background(const Panel& panel) {
    if (!is_toolbar_parent(current.window) || panel[panel_def::width] != spanning_toolbar_width)
        return paint_panel_background();

    const int window_width = current.window[window_def::width];
    panel.set(panel_def::width, window_width);
    paint_panel_background();
    panel.set(panel_def::width, spanning_toolbar_width);
    if (find_static(0, panel[panel_def::height] - 1, 0))
        current.static_item.set(static_def::width, std::min(window_width * tenths_per_cell, int{INT16_MAX}));
}

// Makes the field current with its repeat group. False when the program has not supplied the rows in view.
bool select_for_display(const Field& field) {
    current.field = field;
    const int repeat_id = field[field_def::repeat_id];
    if (repeat_id == 0) return true;
    // A repeat group without a slot has no rows to wait for, so its fields are shown.
    if (select_repeat(repeat_id)) return slot_of(current.repeat) == nullptr || !block_outside_display(current.repeat);
    // The field names a repeat group that does not exist. The link is removed, and the field is
    // shown as an ordinary one from now on.
    field.set(field_def::repeat_id, 0);
    return true;
}

void show_and_paint(const Field& field) {
    if (!select_for_display(field)) return;
    show_field_value();
    if (is_image(field)) refresh_current_field();
}

void draw_repeat_frames(const Panel& panel, Layer layer) {
    for (const Repeat& repeat : panel.repeats()) {
        // Frames with a standard border go under the statics, all others over them.
        if ((repeat[repeat_def::bor_type] == Border::standard) != (layer == Layer::under_statics)) continue;
        current.repeat = repeat;
        draw_repeat_frame();
        if (layer == Layer::under_statics && repeat[repeat_def::vert_gap] == 0 &&
            current.window[window_def::cell_height] == 1)
            paint_repeat_columns();
    }
}

void paint_group_boxes(const Panel& panel, Layer layer) {
    for (const Group& group : panel.groups()) {
        const Border border = group[group_def::bor_type];
        // Only the two 3D borders are painted over the statics.
        if ((border == Border::old_3d || border == Border::thin_3d) != (layer == Layer::over_statics)) continue;
        current.group = group;
        paint_group_box();
    }
}

void draw_statics(const Panel& panel, bool on_top) {
    for (const Static& item : panel.statics()) {
        if (item[static_def::print_on_top] != on_top) continue;
        current.static_item = item;
        draw_static();
    }
}

void draw_fixed_layers(const Panel& panel) {
    paint_background(panel);
    // Overlaid icons are painted right after the background, so that frames, boxes and statics
    // come out on top of them. show_field_layer then skips images during this display, or they
    // would cover those layers again.
    if (panel[panel_def::overlaid_icons])
        for (const Field& field : panel.fields())
            if (is_image(field)) show_and_paint(field);
    draw_repeat_frames(panel, Layer::under_statics);
    paint_group_boxes(panel, Layer::under_statics);
    draw_statics(panel, false);
    draw_repeat_frames(panel, Layer::over_statics);
    paint_group_boxes(panel, Layer::over_statics);
}

void show_message_line(const Panel& panel, bool first_display) {
    if (panel[panel_def::msg_len] >= 0 || panel[panel_def::no_display]) return;
    // Only the panel that the first window names as its own may write the message line.
    if (current.window != first_window() || panel.name() != current.window[window_def::panel_name]) return;
    const Restore keep{current};
    const int field_id = panel[panel_def::msg_refresh];
    // A first display draws the remembered message again, or the panel's own if that field no
    // longer exists. Later displays write only when nothing is remembered yet; otherwise the
    // message stays.
    if (first_display) show_field_hint(true, field_id > 0 && !select_field(field_id) ? panel_message_id : field_id);
    else if (field_id == 0) show_field_hint(false, panel_message_id);
}

// Answers the fields that are to be drawn on top of everything.
std::vector<Field> show_field_layer(const Panel& panel, bool images_drawn) {
    std::vector<Field> on_top;
    for (const Field& field : panel.fields()) {
        // A field whose rows are not supplied is left out of the answer too, so it is not drawn on
        // top later.
        if (!select_for_display(field) || (images_drawn && is_image(field))) continue;
        if (field[field_def::print_on_top]) on_top.push_back(field);
        else show_field_value();
    }
    return on_top;
}

void draw_held_highlights(const Panel& panel) {
    for (const Group& group : panel.groups()) {
        if (group[group_def::select_type] != SelectType::colour_hold) continue;
        const std::vector<int> members = group_member_ids(group);
        if (members.empty() || !select_field(members.front())) continue;
        // The first member's repeat group tells which row was chosen last; 0 means that there is
        // no highlight to restore.
        const int row = repeat_of(current.field)[repeat_def::last_occurs];
        current.group = group;
        if (row != 0) update_group_choice(GroupChoice::draw, row);
    }
}

void paint_waiting_images(const Panel& panel) {
    // The flag is cleared before the pass, so a request raised during it stays set.
    if (!std::exchange(image_redraw_pending, false)) return;
    for (const Field& field : panel.fields())
        if (is_image(field) && select_for_display(field)) refresh_current_field();
}

} // namespace

void display_panel(Name name, PanelsShown shown) {
    const ReturnCode loaded = load_panel(name);
    const Panel panel = current.panel;
    if ((loaded != rc::ok && loaded != rc::moved_out) || panel.image().empty() || panel[panel_def::hide]) return;

    // Has to be read before the next line, which can set the state back to loaded and so make any
    // panel look never displayed.
    const bool was_never_displayed = panel[panel_def::initial_sw] != InitialState::displayed;
    if (current.window[window_def::init_sw] != InitState::done) panel.set(panel_def::initial_sw, InitialState::loaded);
    panel.set(panel_def::def_pb, 0);
    if (!panel[panel_def::container]) anchor_panel_once(); // a container waits for its subwindows

    const bool first_display = panel[panel_def::initial_sw] != InitialState::displayed && !panel[panel_def::no_display];
    if (first_display) draw_fixed_layers(panel);
    show_message_line(panel, first_display);

    // Drops a request left by an earlier display or by the fixed layers, so that the second pass
    // answers only this field layer.
    image_redraw_pending = false;
    const std::vector<Field> on_top = show_field_layer(panel, first_display && panel[panel_def::overlaid_icons]);
    draw_held_highlights(panel);
    paint_waiting_images(panel);
    // These statics cover the ordinary fields, but the fields kept in on_top are shown after them
    // and so cover them in turn.
    if (first_display) draw_statics(panel, true);
    for (const Field& field : on_top) show_and_paint(field);
    if (panel.runtime().mark_shown) redraw_field_mark(MarkScope::panel);

    // While the window's init_sw is pending, a new panel shown along with all the others keeps the
    // state loaded. Its next display then draws the fixed layers again.
    const bool displayed_again_soon =
        shown == PanelsShown::all && was_never_displayed && current.window[window_def::init_sw] == InitState::pending;
    if (!displayed_again_soon) panel.set(panel_def::initial_sw, InitialState::displayed);
}

void show_fields_as_on_first_display() {
    const Restore keep{current};
    const Panel panel = current.panel;
    const InitialState state = panel[panel_def::initial_sw];
    // Whatever consults initial_sw meanwhile sees a panel not yet displayed, although only fields
    // are shown here and no background, box or static. The earlier state is put back at the end.
    panel.set(panel_def::initial_sw, InitialState::loaded);
    image_redraw_pending = false;
    const std::vector<Field> on_top = show_field_layer(panel, false);
    paint_waiting_images(panel);
    for (const Field& field : on_top) show_and_paint(field);
    panel.set(panel_def::initial_sw, state);
}

ReturnCode display_panel_in_front(Name name) {
    if (!select_loaded_panel(name)) return rc::not_found;
    const Panel panel = current.panel;
    // The last panel in the window's list is the front one. A panel that is both last and named by
    // the window keeps its place and its state.
    if (name != current.window[window_def::panel_name] || panels_of_window(panel.owner_window_id()).back() != panel) {
        move_object_to_end(panel.block());
        activate_panel(name);
        // The state made_current differs from displayed, so the display below draws the background
        // and the other fixed layers again, over whatever covered the panel.
        if (panel[panel_def::initial_sw] == InitialState::displayed)
            panel.set(panel_def::initial_sw, InitialState::made_current);
    }
    display_panel(name);
    return rc::ok;
}

// Shows each image field once from its initial text and then releases the panel, so the caller
// does not find it loaded afterwards.
ReturnCode refresh_image_fields(Name name) {
    if (const ReturnCode result = load_panel(name); result != rc::ok) return result;
    const Panel panel = current.panel;
    const Window window = current.window;
    const int owner = panel.owner_window_id();

    // While the panel belongs to no window, no repaint shows it.
    head_of(panel.block()).set(object_head::owner, 0);
    for (const Field& field : panel.fields()) {
        if (!is_image(field)) continue;
        // Selected anew for each field, because the messages pumped for the one before may have
        // made another panel current.
        select_panel(panel);
        current.field = field;
        show_field_by_type(field_initial_text(), 0, 0);
        pump_pending_messages();
    }
    // The owner is put back before the release; a panel left with owner 0 would belong to no
    // window.
    head_of(panel.block()).set(object_head::owner, owner);
    select_window(window);
    release_panel(name);
    return rc::ok;
}

} // namespace wyn
