/*
 * Finds, opens, raises and closes the subpanels that belong to a container's subwindow fields.
 * Searches start at a window's outer panel and follow its subwindow fields into panels held in
 * memory, so nested subpanels are found too. Many helpers work on the current window, panel and
 * field, so lookups select what they need and put the old selection back afterwards. The container
 * state tells which window and panel are the active container and how deep displays are nested.
 */
#include "core/containers/subpanels.h"

#include "controls/field_controls/control_state.h"
#include "core/layout/anchors.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/panels/screen_hooks.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "fields/display/subpanel_field.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Stops a container that shows itself, directly or through others.
constexpr int max_display_nesting = 10;

std::vector<Field> subpanel_fields(const Panel& panel) {
    std::vector<Field> fields = panel.fields();
    std::erase_if(fields, [](const Field& field) { return field[field_def::ctrl_type] != ControlKind::subpanel; });
    return fields;
}

// Lists a panel before its subpanels, depth first. The first check ends the recursion at an empty
// panel and at one already listed, so panels that contain each other do not loop.
void add_with_subpanels(const Panel& panel, std::vector<Panel>& panels, HiddenSubpanels hidden) {
    if (!panel || std::ranges::count(panels, panel) != 0) return;
    panels.push_back(panel);
    for (const Field& field : subpanel_fields(panel)) {
        const Panel subpanel = subpanel_in_memory(field);
        if (hidden == HiddenSubpanels::include || !subpanel[panel_def::hide])
            add_with_subpanels(subpanel, panels, hidden);
    }
}

// Hidden subpanels are searched as well; the first match in list order wins.
Field first_subpanel_field(const Window& window, const auto& matches) {
    for (const Panel& panel : panels_in_memory(window, HiddenSubpanels::include))
        for (const Field& field : subpanel_fields(panel))
            if (matches(field)) return field;
    return {};
}

// A picture button stands for a subpanel when both have the same key.
Field button_of(const Field& subpanel_field) {
    // Key 0 means no key, so it pairs no button with a subpanel.
    const int key = subpanel_field[field_def::help_key];
    for (const Field& field : subpanel_field.panel().fields()) {
        if (key != 0 && field[field_def::help_key] == key && field[field_def::ctrl_type] == ControlKind::image &&
            field[field_def::type] == FieldType::bitmap_radio_button)
            return field;
    }
    return {};
}

void press_button(const Field& button) {
    const Restore selection{current};
    select_field_anywhere(button);
    // A button that is already selected is left alone, so repeated calls do not press it again.
    if (is_item_selected() != 0) return;
    show_field_occurrence(ImageLook::clicked);
    if (button[field_def::curs_skip] == Usage::windowed) redraw_field_control();
}

// What one round of opening yields: whether any subpanel opened, and which one is to be raised at
// the end.
struct OpenedSubpanels {
    bool any = false;
    Name on_top;
};

OpenedSubpanels open_subpanels(const Panel& panel) {
    OpenedSubpanels opened;
    for (const Field& field : subpanel_fields(panel)) {
        select_field_anywhere(field);
        // Only the first on-top field not yet shown counts, so displaying the container again does
        // not raise a subpanel that the user has since covered.
        if (opened.on_top.empty() && field[field_def::curs_skip] == Usage::subpanel_on_top &&
            !field.has_state(field_state::shown))
            opened.on_top = subpanel_name(field);
        // A field in area Z is not opened, though it may still have supplied the name to raise.
        if (effective_output_state() != Protection::area_z && open_subpanel_field()) opened.any = true;
    }
    return opened;
}

// The subwindow field that names the panel, in any panel loaded for the window.
Field field_naming(const Name& subpanel, const Window& window) {
    if (!window) return {};
    for (const Panel& panel : panels_of_window(window[window_def::window_id]))
        for (const Field& field : subpanel_fields(panel))
            if (subpanel_name(field) == subpanel) return field;
    return {};
}

// A program may hide or show a subpanel while it converses another window, so the container need not be active.
Field container_field_of_current_panel() {
    // Tries the current window, then the owner of its frame, then the active container. The first
    // one with a field that names the panel wins.
    const Window window = current.window;
    for (const Window& holder : {window, owner_of(frame_window_of(window)), find_window(current_container_window())})
        if (Field field = field_naming(current.panel.name(), holder)) return field;
    return {};
}

} // namespace

// Changes the selection for good. Callers that must keep theirs hold a Restore around the call.
void select_field_anywhere(const Field& field) {
    select_window_by_id(field.panel().owner_window_id());
    select_panel(field.panel());
    current.field = field;
}

// The name is the field's value, which is read from the current field; hence the selection. A
// field without a usable name gives an empty one.
Name subpanel_name(const Field& field) {
    const Restore selection{current};
    select_field_anywhere(field);
    return field_value_as_name().value_or(Name{});
}

Panel subpanel_in_memory(const Field& field) {
    // Only on-demand subpanels are held in the container's own window; the others have windows and
    // give an empty panel here.
    if (field[field_def::ctrl_type] != ControlKind::subpanel ||
        field[field_def::curs_skip] != Usage::subpanel_on_demand)
        return {};
    // The panel is looked up with the field's own window current, so that its panels are the ones
    // searched.
    const Restore selection{current.window, find_window(field.panel().owner_window_id())};
    return loaded_panel(subpanel_name(field));
}

// The panel at the root of a window's subpanels. The active container goes by its recorded name.
// Elsewhere a panel named like the window is preferred if it is a container; failing that, the
// window's recorded panel is taken.
Panel outer_panel_of(const Window& window) {
    const Restore selection{current.window, window};
    if (!window) return {};
    if (window[window_def::window_id] == current_container_window())
        return loaded_panel(container.container_panel_name);
    const Panel namesake = loaded_panel(window[window_def::name]);
    return is_container_panel(namesake) ? namesake : loaded_panel(window[window_def::panel_name]);
}

std::vector<Panel> panels_in_memory(const Window& window, HiddenSubpanels hidden) {
    std::vector<Panel> panels;
    add_with_subpanels(outer_panel_of(window), panels, hidden);
    return panels;
}

Field find_subpanel_field(const Name& subpanel, int window_id) {
    return first_subpanel_field(find_window(window_id),
                                [&](const Field& field) { return subpanel_name(field) == subpanel; });
}

// A field that matches the key but holds no name counts as not found, so callers never get an
// empty name.
std::optional<Name> find_subpanel_by_key(int key, int window_id) {
    const Field field = first_subpanel_field(
        find_window(window_id), [&](const Field& candidate) { return candidate[field_def::help_key] == key; });
    const Name name = field ? subpanel_name(field) : Name{};
    return name.given() ? std::optional{name} : std::nullopt;
}

// Climbs from the current window through its owners and presses the first matching button. The
// container's window is still searched, but nothing above it.
void redisplay_subpanel_button(const Name& subpanel) {
    for (const Window& window : owner_chain(current.window)) {
        const int id = window[window_def::window_id];
        if (const Field button = button_of(find_subpanel_field(subpanel, id))) return press_button(button);
        if (id == current_container_window()) return;
    }
}

void refit_frame_of(const Window& window) {
    const Restore selection{current};
    select_window(frame_window_of(window));
    select_window_panel();
    refit_window_to_client();
}

void display_container_subpanels() {
    const Window window = current.window;
    const Name name = window[window_def::panel_name];
    // Does nothing at the nesting limit: when the counter is 10, the next container is not opened.
    if (container.display_nesting >= max_display_nesting || !name.given() || !is_loaded(load_panel(name))) return;
    const Panel panel = current.panel;
    if (!is_container_panel(panel)) return;

    // Counts this level for displays that opening the subpanels sets off; the old value returns on
    // leaving the function.
    const Restore nesting{container.display_nesting, container.display_nesting + 1};
    const OpenedSubpanels opened = open_subpanels(panel);
    // Raising waits until all subpanels are open, as one opened later could cover it. The
    // container's window is then made active again.
    if (opened.on_top.given() && activate_named_window(opened.on_top) == rc::ok) {
        redisplay_subpanel_button(opened.on_top);
        activate_internal(window[window_def::name]);
    }
    // The fit follows the opening, since it must take in the new subpanels.
    if (opened.any && panel[panel_def::size_children_to_fit]) refit_frame_of(window);
    anchor_panel_once();
}

// Closes the windows owned by the current one, each with its tree, but not the window itself.
// Closing can move the selection, so the window and its panel are selected again at the end.
void close_container_subwindows() {
    const Window window = current.window;
    if (!is_container_panel(outer_panel_of(window))) return;
    for (const Window& other : all_windows())
        if (other != window && owner_of(other) == window) close_window_tree(other[window_def::window_id]);
    select_window(window);
    select_window_panel();
}

void grey_subwindow_field(bool grey) {
    const Field field = container_field_of_current_panel();
    const Protection output = field[field_def::output];
    // Greying leaves a display-only field as it is, because ungreying sets the output to none and
    // would lose that protection. Ungreying touches only fields that are greyed.
    if (grey ? output == Protection::display_only : output != Protection::greyed) return;
    field.set(field_def::output, grey ? Protection::greyed : Protection::none);
    // Once a field is shown, the state applied to it counts before its OUTPUT.
    field.set_state(field_state::applied_greyed, grey);
}

} // namespace wyn
