/*
 * Takes a control whose background shows through off the screen while its window is painted, and
 * brings it back afterwards. The hide functions all end in mark_and_hide, which sets the field's
 * off_screen mark and notes the window in drawing.hidden_controls_owner. While the mark stands,
 * is_kept_off_screen tells the display which fields to pass over. reshow_hidden_controls ends the
 * cycle: it walks the window's panels, shows the marked controls and clears their marks.
 */
#include "controls/field_controls/hidden_controls.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/field_colour.h"
#include "controls/field_controls/field_control.h"
#include "core/panels/panel_store.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

bool has_visible_control(const Field& field) {
    const HWND control = field_control_handle(field);
    return control && (window_style(control) & WS_VISIBLE) != 0;
}

// Reads the current field, so reshow_controls_of makes each field current before it asks.
bool is_hidden_for_repaints() {
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::entry: return current.field[field_def::windowed_static];
    case ControlKind::radio_button:
    case ControlKind::check_box: return field_color(FieldColour::raw) != colr::standard;
    case ControlKind::image: return current.field[field_def::curs_skip] == Usage::windowed;
    default: return false;
    }
}

// The occurrences of a field share its mark, so no mark is cleared before all have been seen. A control
// that the program has hidden meanwhile stays hidden.
void reshow_controls_of(const Panel& panel) {
    select_panel(panel);
    std::vector<Field> reshown;
    for (const Field& field : panel.fields()) {
        // The mark is tested first, so the selection moves only to marked fields.
        if (!field[field_def::off_screen] || !set_current_field(field.id()) || !is_hidden_for_repaints()) continue;
        reshown.push_back(field);
        if (!is_field_hidden()) ShowWindow(field_control_handle(), SW_SHOWNA);
    }
    for (const Field& field : reshown) field.set(field_def::off_screen, false);
}

void mark_and_hide() {
    current.field.set(field_def::off_screen, true);
    ShowWindow(field_control_handle(), SW_HIDE);
    drawing.hidden_controls_owner = window_handle();
}

} // namespace

void hide_control_until_repaint() {
    // No paint would follow, and the mark would keep the field's next values off the screen.
    if (has_visible_control(current.field)) mark_and_hide();
}

void hide_control_for_this_paint() { mark_and_hide(); }

void hide_control_if_repainted() {
    if (current.panel[panel_def::initial_sw] == InitialState::displayed ||
        control_in_paint_area(field_control_handle()))
        hide_control_until_repaint();
}

// With two occurrences under one mark, the one whose control is hidden answers true, while the one
// that is shown with a visible control answers false and is still displayed.
bool is_kept_off_screen(const Field& field) {
    return field[field_def::off_screen] && !(field.has_state(field_state::shown) && has_visible_control(field));
}

bool is_transparent_field() { return has_transparent_background(field_color(FieldColour::raw)); }

void reshow_hidden_controls() {
    // The walk changes the current panel and field, so the caller's selection is kept here and put
    // back on return.
    const Restore selection{current};
    for (const Panel& panel : panels_of_window(current.window[window_def::window_id])) reshow_controls_of(panel);
}

} // namespace wyn
