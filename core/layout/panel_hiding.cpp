// The hide switch of a panel, for the model's screen hooks.
#include "controls/field_controls/control_state.h"
#include "controls/fills/fills.h"
#include "core/containers/subpanels.h"
#include "core/display/field_changes.h"
#include "core/layout/subpanel_window.h"
#include "core/window_table/window_hooks.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// On-demand and popup subpanels are excluded, so the panel's switch does not reach their windows.
bool has_window_of_its_own(const Field& field) {
    const Usage usage = field[field_def::curs_skip];
    return field[field_def::ctrl_type] == ControlKind::subpanel && usage != Usage::subpanel_on_demand &&
           usage != Usage::subpanel_popup;
}

// apply_show_state works from the current window's HIDE-SW, so the state is lent to it for the
// call. Its own value is put back afterwards, and the panel's switch leaves no mark on the
// window's setting.
void show_window_as(const Window& window, ShowState state) {
    const ShowState own_state = window[window_def::hide_sw];
    if (!window || own_state == ShowState::no_window) return;
    const Restore selection{current};
    current.window = window;
    window.set(window_def::hide_sw, state);
    apply_show_state();
    window.set(window_def::hide_sw, own_state);
}

// The next display applies only what has changed, so a control has to come back in the state that it had.
void show_control(const Field& field) {
    // A control that was hidden on its own account stays hidden when the panel comes back. The
    // others are made editable first and then greyed or made read-only if they were so before.
    const uint8_t applied = field.state() & field_state::applied_output;
    if (applied == field_state::applied_hidden) return;
    set_control_state(ControlState::editable);
    if (applied == field_state::applied_greyed) set_control_state(ControlState::disabled);
    else if (applied != 0) set_control_state(ControlState::read_only);
}

} // namespace

void apply_panel_hide() {
    const Restore selection{current};
    const bool hide = current.panel[panel_def::hide];
    for (const Field& field : current.panel.fields()) {
        // set_control_state is not given a field, so each one has to be current for its turn.
        current.field = field;
        if (has_window_of_its_own(field))
            show_window_as(subpanel_window_of(field), hide ? ShowState::hidden : ShowState::shown);
        else if (has_live_control(field)) hide ? set_control_state(ControlState::hidden) : show_control(field);
    }
    // Fields with neither a control nor a window are reached only by redrawing the whole panel.
    invalidate_field_area(0, 0, whole_window, 0);
    grey_subwindow_field(hide);
}

} // namespace wyn
