/*
 * Turns presses, releases and double clicks of the left button into the pending key and the
 * clicked field that `events` carries. A click is first assigned to a window, which under a
 * captured mouse may be the split partner or a second window; then that window's panel is
 * selected, the mouse position stored and the field under it found. `clicks.left_button_down` ties
 * a release to its press, and `clicks.left_double_pending` carries a double click over to the
 * release that ends it.
 */
#include "controls/field_controls/combo_control.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "fields/records/display_hooks.h"
#include "fields/records/output_state.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/window_scope.h"
#include "windows/desktop/child_captions.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/drag_tracking.h"
#include "windows/panel_window/activation.h"
#include "windows/panel_window/commands.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

struct Click {
    HWND window;
    POINT point;
    LeftClick kind;
};

bool redirect_to_second_window(Click& click) {
    if (events.capture_state != CaptureState::fixed || capture.second_window == nullptr) return false;
    const RECT second = window_rect_in(capture.second_window, click.window);
    if (!PtInRect(&second, click.point)) return false;
    // The point is converted while `click.window` still names the window it was measured in.
    click.point = point_in(capture.second_window, click.point, click.window);
    click.window = capture.second_window;
    return true;
}

// A captured mouse reports to one window wherever it is. False when the click has been dealt with.
bool resolve_captured_click(Click& click) {
    const CaptureArea area = capture.area;
    if (area.contains(click.point.x, click.point.y)) {
        if (capture.split_partner_window != nullptr && split_click_point(click.point.y, area, click.kind))
            click.window = capture.split_partner_window;
        return true;
    }
    // Presses and double clicks outside the area pass through unchanged, as do releases that
    // another window than the capturing one received.
    if (redirect_to_second_window(click) || click.kind != LeftClick::release || click.window != capture.capture_hwnd)
        return true;
    if (events.capture_state == CaptureState::fixed) {
        events.pending_key = key::click_outside;
        return false;
    }
    // A release beyond the right or bottom edge is pulled back to the last pixel inside: with
    // `right()` at 200, x = 250 becomes 199.
    click.point.x = click.point.x < area.left ? 0 : std::min<LONG>(click.point.x, area.right() - 1);
    click.point.y = click.point.y < area.top ? 0 : std::min<LONG>(click.point.y, area.bottom() - 1);
    return true;
}

bool has_tab_order() { return current.window[window_def::no_tabs_sw] == 0; }

// In a window without tab order only push buttons and images can be clicked; over other fields the
// answer is an empty field.
Field field_to_click() {
    const Field hit = field_under_mouse();
    const ControlKind kind = hit[field_def::ctrl_type];
    return has_tab_order() || kind == ControlKind::push_button || kind == ControlKind::image ? hit : Field{};
}

// The hit field itself, or for one that takes no input the first of its group that does. May drop the hit.
int field_to_enter(Field& hit) {
    if (!is_output_only()) return hit.id();
    if (hit[field_def::group_id] == 0 || !find_group(hit[field_def::group_id])) return 0;
    const int first = first_input_field_of_group();
    // The clicked field is made current again, wherever the search through the group has left the
    // selection, because the click is reported for it.
    current.field = hit;
    if (first == 0 && hit[field_def::v2_disabled_in_group]) hit = {};
    return first;
}

void report_image_click(const Field& image, bool display_only) {
    const int key = image[field_def::help_key];
    // The key of a display-only image travels in `event_detail`, with `in_event_detail` as the
    // pending key and the image's id beside it. Other images deliver their key directly.
    const bool passes_key_on = display_only && key != key::none;
    // This release ends a double click. If the key is passed on, the first release has already
    // delivered it, and nothing more is reported.
    if (std::exchange(clicks.left_double_pending, false)) {
        if (!passes_key_on) events.pending_key = key::double_click;
        return;
    }
    show_field_occurrence(ImageLook::clicked);
    events.pending_key = passes_key_on ? key::in_event_detail : key;
    if (passes_key_on) {
        events.event_detail = key;
        events.key_item_id = image.id();
    }
    if (image[field_def::help_as_link]) open_field_link();
}

void report_click(const Field& hit, LeftClick kind) {
    const ControlKind control = hit[field_def::ctrl_type];
    const bool live_image = control == ControlKind::image && field_output_mode() != Protection::greyed;
    switch (kind) {
    case LeftClick::press:
        if (live_image) show_field_occurrence(ImageLook::pressed);
        break;
    case LeftClick::double_click:
        // An entry field reports the double click at once; for the rest it waits for the release,
        // which then yields `double_click` instead of `mouse`.
        if (control == ControlKind::entry) events.pending_key = key::double_click;
        else clicks.left_double_pending = true;
        break;
    case LeftClick::release:
        if (live_image) report_image_click(hit, field_output_mode() == Protection::display_only);
        else events.pending_key = std::exchange(clicks.left_double_pending, false) ? key::double_click : key::mouse;
        break;
    }
}

// `cursor` is the field that the click finds current, which is none after a switch.
void click_in_panel(const Click& click, const Field& cursor, bool switched) {
    // Comes first, since the search for the field reads the stored position.
    store_mouse_position(click.point.x, click.point.y);
    Field hit = field_to_click();
    // A press never changes the field. After a window switch any field hit is entered; otherwise
    // it must differ from the cursor's field and the window must have a tab order.
    if (hit && click.kind != LeftClick::press && (switched || (has_tab_order() && hit != cursor))) {
        const int target = field_to_enter(hit);
        // A negative id marks a move that skips validation: target 12 is passed on as -12. This
        // applies only to images, and not after a window switch.
        const bool unchecked = !switched && hit[field_def::ctrl_type] == ControlKind::image &&
                               key_skips_validation(hit[field_def::help_key], cursor[field_def::help_key]);
        if (target != 0) events.clicked_field_id = unchecked ? -target : target;
    }
    report_click(hit, click.kind);
}

} // namespace

void on_left_button_down(HWND window, POINT point) {
    if (events.capture_state == CaptureState::fixed)
        capture.fixed_capture_pressed_inside = capture.area.contains(point.x, point.y);
    clicks.left_button_down = true;

    // With 20 rows of 16 pixels, y = 320 is the first position below the rows. There a captured
    // mouse takes hold of the split line instead of the outline.
    const bool beyond_rows = point.y < 0 || point.y >= row_to_y(current.window[window_def::height]);
    if (events.capture_held() && beyond_rows) on_split_line_press(point.y);
    else start_drag_press(point);
    on_left_click(window, point, LeftClick::press);
}

void on_left_click(HWND window, POINT point, LeftClick kind) {
    if (kind == LeftClick::press) raise_window_caption(captions.foreign_owned_window, window);
    // A release whose press was not seen here is ignored.
    if (kind == LeftClick::release && !clicks.left_button_down) return;
    Click click{window, point, kind};
    if (events.capture_held() && !resolve_captured_click(click)) return;

    const InputScope input{click.window};
    if (!input) return;
    if (input.switched()) {
        events.switch_window_id = current.window[window_def::window_id];
        select_window_panel();
    } else {
        close_combo_dropdown();
    }
    // A double click sets the flag too, so that the release after it is accepted.
    clicks.left_button_down = kind != LeftClick::release;

    // Copied now because looking for the field under the mouse changes `current.field`.
    const Field cursor = current.field;
    const WindowScope keep_selection{click.window};
    if (keep_selection && current.window[window_def::width] > 0 && current.panel)
        click_in_panel(click, cursor, input.switched());
}

} // namespace wyn
