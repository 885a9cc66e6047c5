#include "core/converse/input_loop.h"

#include "core/containers/subpanels.h"
#include "core/converse/converse_step.h"
#include "core/converse/field_help.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/toolbars/toolbar_converse.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

enum class Next { go_on, leave };

bool program_allows_switches() { return saved_switch_setting() != SwitchMode::keep_inside; }

void release_capture() {
    if (std::exchange(window_table.capture_window_id, 0) != 0) release_mouse_capture();
}

void take_capture(CaptureKind kind, int second_window_id = 0) {
    const int id = current.window[window_def::window_id];
    if (window_table.capture_window_id != id) release_capture();
    window_table.capture_window_id = id;
    focus_panel_window();
    set_mouse_capture(kind, second_window_id);
}

void apply_capture_switch(RecordView record) {
    const int second_window_id = record[converse_data::menu_id];
    switch (record[converse_data::capture_sw]) {
    case CaptureMode::display_only: edit_state.keep_scroll_position = true; return;
    case CaptureMode::release: release_capture(); break;
    case CaptureMode::drag:
    case CaptureMode::drag_d: take_capture(CaptureKind::drag); break;
    case CaptureMode::fixed: take_capture(CaptureKind::fixed); break;
    case CaptureMode::drag_two_windows: take_capture(CaptureKind::drag, second_window_id); break;
    case CaptureMode::fixed_two_windows: take_capture(CaptureKind::fixed, second_window_id); break;
    default: break;
    }
    record.set(converse_data::capture_sw, CaptureMode::unchanged);
}

bool select_input_panel(RecordView record) {
    const Name name = record[converse_data::next_panel];
    if (!name.given()) return current.panel && current.window[window_def::panel_name].given();
    if (!select_loaded_panel(name)) return false;
    current.window.set(window_def::panel_name, name);
    return true;
}

Action next_action() {
    if (converse_state.pending_toolbar_switch == 0) return run_converse_step().action;
    activate_named_window(find_window(std::exchange(converse_state.pending_toolbar_switch, 0))[window_def::name]);
    return Action::switch_window;
}

Next give_help(HelpOn subject, RecordView record) {
    return show_field_help(subject, record) ? Next::leave : Next::go_on;
}

Next converse_toolbar(const Window& child, RecordView record) {
    if (!program_allows_switches()) activate_named_window(current.window[window_def::name]);
    switch (converse_dialog_subpanel(child, program_allows_switches(), record)) {
    case ToolbarOutcome::resume: return Next::go_on;
    case ToolbarOutcome::panel_help: return give_help(HelpOn::panel, record);
    case ToolbarOutcome::field_help: return give_help(HelpOn::field, record);
    default: return Next::leave;
    }
}

Next follow_switch(const Window& start, RecordView record) {
    if (current.window != start && current.window == frame_window_of(start)) return converse_toolbar(start, record);
    if (program_allows_switches() || converse_state.input_nesting > 1 ||
        record[converse_data::switch_sw] != SwitchMode::keep_inside)
        return Next::leave;

    activate_named_window(start[window_def::name]);
    record.set(converse_data::next_panel, current.window[window_def::panel_name]);
    return Next::go_on;
}

Next follow_action(Action action, const Window& start, RecordView record) {
    switch (action) {
    case Action::switch_window: return follow_switch(start, record);
    case Action::panel_help: return give_help(HelpOn::panel, record);
    case Action::field_help: return give_help(HelpOn::field, record);
    case Action::menu:
        if (record[converse_data::menu_id] != converse_data::help_menu_id) return Next::leave;
        return give_help(HelpOn::panel, record);
    default: return Next::leave;
    }
}

void redirect_switch_to_child(const Window& parent) {
    if (select_window_by_id(toolbar_child_id(parent))) events.switch_window_id = current.window[window_def::window_id];
}

// A click on another window's toolbar is a switch to that window for the program; the toolbar has its turn when
// the program next asks for input there.
void sync_toolbar_parent_window() {
    const int left_id = current.window[window_def::window_id];
    if (events.switch_window_id == 0 || !select_window_by_id(events.switch_window_id)) return;
    const Window target = current.window;
    if (!is_toolbar_parent(target) || toolbar_child_id(target) == left_id) return;
    // The active container converses its own toolbar, and then goes back to the subpanel that the input was in.
    if (target[window_def::window_id] == container.container_toolbar_owner && current_container_window() != 0) return;

    if (program_allows_switches() && target[window_def::size_children_to_fit]) {
        converse_state.pending_toolbar_switch = target[window_def::window_id];
        redirect_switch_to_child(target);
    } else if (!target[window_def::panel_name].given() && window_in_active_container()) {
        redirect_switch_to_child(target);
    }
}

// A window that shows a subpanel of its owner's container, also through a toolbar parent.
bool is_subpanel_window(const Window& window) {
    const Name name = window[window_def::name];
    for (const Window& holder : {owner_of(window), owner_of(frame_window_of(window))})
        if (holder && find_subpanel_field(name, holder[window_def::window_id])) return true;
    return false;
}

} // namespace

ReturnCode input_loop(RecordView record) {
    const Window start = current.window;
    const Window frame = frame_window_of(start);
    if (frame != start) record.set(converse_data::switch_sw, SwitchMode::report);
    if (frame == start || converse_state.pending_toolbar_switch != frame[window_def::window_id])
        converse_state.pending_toolbar_switch = 0;

    do {
        set_converse_pointers(record);
        if (!select_input_panel(record)) {
            converse_state.pending_toolbar_switch = 0;
            return rc::not_found;
        }
        apply_capture_switch(record);
    } while (follow_action(next_action(), start, record) == Next::go_on);
    return rc::ok;
}

void reactivate_panel_after_switch() {
    sync_toolbar_parent_window();
    if (is_subpanel_window(current.window) || window_in_active_container())
        activate_named_window(current.window[window_def::name]);
    else activate_panel(current.window[window_def::panel_name]);

    if (const Name panel = std::exchange(window_table.restore_panel_name, {}); !panel.empty()) activate_panel(panel);
}

} // namespace wyn
