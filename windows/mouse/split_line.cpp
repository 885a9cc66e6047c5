/*
 * Lets the user drag the line between the capture window and a sibling above or below it.
 * `find_split_partner` picks the sibling and stretches the capture area over both,
 * `start_split_line_drag` opens a drag, `track_split_line` moves the line, and
 * `end_split_line_drag` removes it and answers the distance. They share `split`. The line is drawn
 * by inverting, so before `drag_y` changes it has to be drawn once more at its old place to
 * vanish.
 */
#include "windows/mouse/split_line.h"

#include "controls/mouse/mouse_shapes.h"
#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "windows/context/handles.h"
#include "windows/mouse/capture.h"
#include "windows/mouse/drag_tracking.h"
#include "windows/mouse/inverting_pen.h"
#include "windows/mouse/outline_state.h"
#include "wyn/records/value_tables.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int split_step = 4; // pixels; also the unit of a child window's ROW
// Doubles as the mark that the partner lies above, which `split_click_point` tests for.
constexpr int line_above = -2;

// In pixels of the capture window.
struct SplitLine {
    int offset = 0; // where the line rests
    bool pointer_over = false;

    bool dragging = false;
    int press_y = 0;
    int drag_y = 0;
    // The capture may be gone by the time the line is removed.
    HWND window = nullptr;
    HWND partner = nullptr;
    int window_height = 0;
};

SplitLine split;

int window_pixel_height(const Window& window) { return cell_scale(window).row_to_y(window[window_def::height]); }

// The editor's "horzrule" and "vertrule".
bool is_ruler(const Window& window) { return slice(window[window_def::name].text(), 4) == "rule"; }

Window first_sibling_of(const Window& window) {
    for (const Window& other : all_windows())
        if (other != window && other[window_def::ownr_id] == window[window_def::ownr_id] && !is_ruler(other))
            return other;
    return {};
}

// A `drag_y` outside the capture window is drawn in the partner, in that window's own pixels. With
// a window height of 200, 212 becomes 12 in a partner below; -8 becomes 92 in a partner above
// whose client area is 100 high.
void draw_split_partner_line() {
    const bool in_partner = split.drag_y < 0 || split.drag_y >= split.window_height;
    const HWND window = in_partner ? split.partner : split.window;
    if (!IsWindow(window)) return;
    int y = split.drag_y;
    if (in_partner) y += y < 0 ? client_rect(split.partner).bottom : -split.window_height;
    const WindowDc dc{window};
    const InvertingPen pen{dc.get()};
    const POINT ends[] = {{0, y}, {10000, y}};
    Polyline(dc.get(), ends, 2);
}

bool is_on_split_line(int y) {
    return capture.split_partner_window != nullptr && y >= split.offset && y <= split.offset + 2;
}

} // namespace

// Answers null and leaves the area alone if there is no sibling or it starts level with the window
// or beside it. With `window_y` 100 and a partner at 60, the area's top moves up by 40 and its
// height grows by 40.
HWND find_split_partner(CaptureArea& area, int window_y) {
    end_split_line_drag();
    const Window partner = first_sibling_of(current.window);
    if (!partner) return nullptr;
    const int partner_y = partner[window_def::row] * split_step;
    if (partner_y < window_y) {
        split.offset = line_above;
        area.top -= window_y - partner_y;
        area.height += window_y - partner_y;
    } else if (partner_y >= window_y + area.height) {
        // Must come before the next line, which stretches the height over the partner.
        split.offset = area.height - 2;
        area.height = partner_y + window_pixel_height(partner) - window_y;
    } else {
        return nullptr;
    }
    return window_handle(partner);
}

bool start_split_line_drag(int y) {
    end_split_line_drag();
    if (!is_on_split_line(y)) return false;
    split.dragging = true;
    split.press_y = split.drag_y = y;
    split.window = capture.capture_hwnd;
    split.partner = capture.split_partner_window;
    split.window_height = window_pixel_height(current.window);
    draw_split_partner_line();
    return true;
}

void on_split_line_press(int y) {
    drag.press_recorded = false;
    if (drag.shown == OutlineShown::no) start_split_line_drag(y);
    else if (!drag.frozen) remove_outline();
}

void track_split_line(int y, bool button_down) {
    if (split.dragging) {
        // Division truncates towards zero, so the line moves in whole steps and the rest counts
        // next time: from 100, a pointer at 107 moves it to 104, and one at 97 leaves it.
        const int distance = (y - split.drag_y) / split_step * split_step;
        if (!button_down || distance == 0) return;
        draw_split_partner_line();
        split.drag_y += distance;
        draw_split_partner_line();
    } else if (const bool over = is_on_split_line(y); !button_down && std::exchange(split.pointer_over, over) != over) {
        // Reached only when the pointer crosses the line's edge with the button up, so the shape
        // is not set again on every move.
        set_mouse_shape(static_cast<int>(over ? MouseShape::top : MouseShape::arrow));
    }
}

bool dragging_split_line() { return split.dragging; }

// A drag that ended where it began answers 0, which differs from no drag at all. Negative means
// upwards.
std::optional<int> end_split_line_drag() {
    if (!std::exchange(split.dragging, false)) return std::nullopt;
    draw_split_partner_line();
    return split.drag_y - split.press_y;
}

// True when `y` was converted to the partner's pixels. A release outside the window is pulled to
// its nearest edge instead: at height 200, 210 becomes 199.
bool split_click_point(LONG& y, const CaptureArea& area, LeftClick kind) {
    if (split.dragging) {
        y = split.offset == line_above ? 0 : std::max<LONG>(y - split_step, 0);
        return false;
    }
    const int height = window_pixel_height(current.window);
    if (y >= 0 && y < height) return false;
    if (kind == LeftClick::release) {
        y = y < 0 ? 0 : height - 1;
        return false;
    }
    y -= y < 0 ? area.top : height;
    return true;
}

void reset_split_line() { split = {}; }

} // namespace wyn
