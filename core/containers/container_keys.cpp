// Tab steps, the default button and mnemonics reach across the borders of subpanels.
#include "core/containers/subpanels.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/window_table/window_table.h"
#include "fields/records/output_state.h"
#include "fields/records/tab_order.h"
#include "windows/input_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

void switch_to_current_panel() {
    events.switch_window_id = current.window[window_def::window_id];
    remember_panel_to_restore();
}

// The subwindow field that shows the current panel; none for the container itself and for a popup.
Field field_showing_current_panel() {
    const bool held_in_memory = current.panel != outer_panel_of(current.window);
    if (!held_in_memory && current.window[window_def::window_id] == current_container_window()) return {};
    const Window parent = held_in_memory ? current.window : owner_of(frame_window_of(current.window));
    return parent ? find_subpanel_field(current.panel.name(), parent[window_def::window_id]) : Field{};
}

// The first or last field of the panel's tab order that takes input.
Field outermost_tab_field(const Panel& panel, bool last) {
    const Restore selection{current};
    std::vector<int> ids = panel.tab_order().ids();
    if (last) std::ranges::reverse(ids);
    for (const int id : ids) {
        Field field = panel.field(id);
        if (!field) continue;
        select_field_anywhere(field);
        if (!field[field_def::no_tab_stop] && !is_output_only()) return field;
    }
    return {};
}

// The field that a tab step from the subwindow field enters. None when the step comes round to that field
// again, or has left its panel in turn and found a target of its own.
Field tab_target_from(const Field& origin, bool backward) {
    Field field = origin;
    for (int steps = origin.panel().tab_order().size(); steps > 0; --steps) {
        select_field_anywhere(field);
        field = origin.panel().field(backward ? previous_tab_field(field.id()) : next_tab_field(field.id()));
        if (get_tab_wrap_state() == TabWrap::left_for_subpanel || field == origin) break;
        const Panel subpanel = subpanel_in_memory(field);
        if (!subpanel) return field;
        if (Field inner = outermost_tab_field(subpanel, backward)) return inner;
    }
    return {};
}

// Offers the key to one panel after the other, each current in its turn. An open popup keeps all keys to itself.
bool offer_to_container_panels(const auto& takes_key) {
    if (current_container_window() == 0 || !container.popups.empty()) return false;
    const Restore selection{current};
    select_window_by_id(current_container_window());
    for (const Panel& panel : panels_in_memory(current.window, HiddenSubpanels::skip)) {
        select_panel(panel);
        current.field = {};
        if (takes_key()) return true;
    }
    return false;
}

} // namespace

bool subpanel_field_step(bool backward) {
    if (current_container_window() == 0) return false;
    const Field origin = field_showing_current_panel();
    if (!origin) return false;

    const Restore selection{current};
    select_field_anywhere(origin);
    if (is_output_only()) return false;
    container.last_step_backward = backward;
    if (const Field target = tab_target_from(origin, backward)) {
        select_field_anywhere(target);
        events.clicked_field_id = static_cast<int16_t>(target.id());
        switch_to_current_panel();
    }
    return true;
}

bool find_container_default_button() {
    return offer_to_container_panels([] {
        const std::optional<int> button_key = default_button_key();
        if (!button_key) return false;
        const bool clickable = !is_output_only();
        if (clickable) events.clicked_field_id = static_cast<int16_t>(current.field.id());
        events.pending_key = clickable ? key::enter : static_cast<KeyCode>(*button_key);
        converse_record.set(converse_data::key, key::switch_window);
        switch_to_current_panel();
        return true;
    });
}

bool container_function_key_action() {
    return offer_to_container_panels([] {
        int pressed = converse_record[converse_data::key];
        const Mnemonic found = apply_mnemonic_key(pressed);
        if (found == Mnemonic::none || found == Mnemonic::greyed_button) return false;
        if (found == Mnemonic::field) switch_to_current_panel();
        converse_record.set(converse_data::key, found == Mnemonic::field ? key::switch_window : pressed);
        return true;
    });
}

} // namespace wyn
