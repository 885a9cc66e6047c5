/*
 * Panels are drawn by two routes that end in redisplay_window_panels: paint_panel_window answers
 * WM_PAINT with the paint's own device context, and display_window draws for the program. They
 * share paint_sw and init_sw in the window's entry. A paint that comes before the first display is
 * only noted in paint_sw. display_window sets that switch to displayed before it draws, so the
 * paints it causes are carried out.
 */
#include "windows/panel_window/painting.h"

#include "controls/colours/colour_cache.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/fills/pixel_fills.h"
#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/window_table/redisplay_hooks.h"
#include "fields/records/display_hooks.h"
#include "windows/context/drawing.h"
#include "windows/context/window_scope.h"
#include "windows/desktop/screen_effects.h"
#include "windows/events/focus.h"
#include "windows/keyboard/keyboard.h"
#include "windows/mouse/drag_tracking.h"
#include "wyn/key_codes.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Has to run before the Paint object exists, since validating the area later would not take it out
// of that paint's region.
void leave_out_foreign_control(HWND window) {
    if (!IsChild(window, drawing.foreign_control_window)) return;
    const RECT area = window_rect_in(drawing.foreign_control_window, window);
    ValidateRect(window, &area);
}

void repaint_panels(const Window& window, HDC dc) {
    if (window[window_def::paint_sw] != PaintState::displayed) {
        window.set(window_def::paint_sw, PaintState::paint_arrived);
        return;
    }
    // A paint in the middle of a display keeps the state displaying; any other state becomes
    // pending before the panels are drawn.
    if (window[window_def::init_sw] != InitState::displaying) window.set(window_def::init_sw, InitState::pending);
    redisplay_window_panels(window[window_def::window_id]);
    draw_outline(dc);
}

bool paint_in_context(HWND handle, const Paint& paint) {
    const WindowScope scope{handle};
    if (!scope) return false;
    const Window window = current.window;

    set_paint_rect(paint.area());
    // The page of a tab strip has no area, but its fields must be displayed all the same.
    if (!IsRectEmpty(&paint.area()) || window[window_def::bor_type] == WindowBorder::tab)
        repaint_panels(window, paint.dc());
    // UpdateWindow first delivers a WM_PAINT that is still due, so the controls come back over a
    // finished background. Clearing the owner keeps the next paint from showing them again.
    if (drawing.hidden_controls_owner == handle) {
        UpdateWindow(handle);
        reshow_hidden_controls();
        drawing.hidden_controls_owner = nullptr;
    }
    return true;
}

// The panels show what is stored; these show where the user is.
void repaint_input_state() {
    // Runs after the scope of paint_in_context has ended, so current is again the user's own
    // position.
    if (current.window[window_def::no_tabs_sw] == 0 && current.field) {
        const Restore redrawing{drawing.redrawing_edit_text, true};
        redisplay_current_field();
    }
    repaint_focus_rect();
}

void draw_panels(const Window& window) {
    // A container displays its subpanels while it holds a context for its own window.
    const Restore own_context{drawing.current_dc, drawing.printing() ? drawing.current_dc : nullptr};
    // Made after current_dc is emptied and destroyed before it is restored, so the container gets
    // its context back untouched. When printing, current_dc stays as it is.
    const WindowDrawing guard;
    redisplay_window_panels(window[window_def::window_id]);
}

void display_first_time(const Window& window) {
    window.set(window_def::init_sw, InitState::displaying);
    const bool stays_hidden = window[window_def::hide_sw] == ShowState::hidden;
    // A hidden window gets no WM_PAINT, so its panels are drawn directly. With hide_switch they
    // are drawn before the window is shown. Otherwise the UpdateWindow below does the drawing
    // through WM_PAINT.
    if (stays_hidden || main_options().hide_switch) {
        draw_panels(window);
        if (!stays_hidden) apply_show_state();
    }
    UpdateWindow(window_handle(window));
}

bool keeps_typing_ahead() { return has_ibm_flag(ibm_flag::compatibility_mode) || use_kbd_buffer_for_controls(); }

// Making the controls causes notifications that are not the user's doing.
void discard_events_of_display() {
    constexpr int event_that_survives = 255;
    // Only key::ocx with detail 255 survives; the same key with detail 3 becomes key::none. The
    // window switch and the clicked field are dropped either way.
    if (events.pending_key != key::ocx || events.event_detail != event_that_survives) events.pending_key = key::none;
    events.switch_window_id = 0;
    events.clicked_field_id = 0;
}

} // namespace

void paint_panel_window(HWND window) {
    leave_out_foreign_control(window);
    const Paint paint{window};
    const DrawingInto into{paint.dc()};
    if (!paint_in_context(window, paint)) return;
    if (is_current_window(window)) repaint_input_state();
    toggle_selection_rect(window, SelectionRectEvent::painted);
}

void display_window() {
    const Window window = current.window;
    const HWND handle = window_handle(window);
    if (handle == nullptr) return;

    // Read before paint_sw is overwritten. If a paint has already arrived, the state is no longer
    // never_displayed, and the else branch draws directly, because that WM_PAINT is used up.
    const bool first = window[window_def::paint_sw] == PaintState::never_displayed;
    window.set(window_def::paint_sw, PaintState::displayed);
    if (first) {
        display_first_time(window);
    } else {
        if (window[window_def::init_sw] != InitState::done) window.set(window_def::init_sw, InitState::displaying);
        draw_panels(window);
    }

    if (events.switch_window_id == 0 && events.pending_key != key::more) {
        current.field = {};
        if (!keeps_typing_ahead()) pump_pending_messages();
    }
    if (!first) return;
    // Makes focus rectangles and mnemonic underlines visible from the start, not only after the
    // first use of the keyboard.
    SendMessageA(handle, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    if (!keeps_typing_ahead()) discard_events_of_display();
}

void fill_window_background() {
    if (drawing.printing()) return;
    const WindowDrawing guard;
    const RECT client = client_rect(window_handle());
    const int colour = current.window[window_def::colr];
    if (has_gradient_background(colour)) gradient_fill_rect(client, colour);
    else FillRect(guard.dc(), &client, colour_brush(colour, ColourSide::background));
}

} // namespace wyn
