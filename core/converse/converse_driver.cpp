/*
 * Carries a converse call from the program's record to its result: it selects or opens a window,
 * makes the named panel current, registers the program's areas, displays, and then takes input.
 * converse_panel runs through all of these stages, while get_input enters at the last one. The
 * stages hand work on through the current window and panel, the container state and the remembered
 * converse record rather than through arguments. Their order therefore matters: an area is
 * attached to whichever panel is current at that moment.
 */
#include "core/converse/converse_driver.h"

#include "core/configuration/options.h"
#include "core/containers/container_converse.h"
#include "core/containers/subpanels.h"
#include "core/converse/input_loop.h"
#include "core/menus/menu.h"
#include "core/menus/menu_functions.h"
#include "core/panels/current.h"
#include "core/panels/object_head.h"
#include "core/panels/panel_definition.h"
#include "core/panels/panel_store.h"
#include "core/toolbars/toolbar.h"
#include "core/toolbars/toolbar_parent.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/redisplay_hooks.h"
#include "core/window_table/window_definition.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Under "?TBF" a toolbar shows its own initial values.
void register_area(ProgramArea PanelRuntimeArea::*which, ProgramArea area) {
    // Without a current panel there is nothing to attach the area to, and the call has no effect.
    if (!current.panel || (main_options().toolbar_switch && is_toolbar_parent(current.window))) return;
    current.panel.runtime().*which = area;
}

// An area that the record does not have stays as it was registered before.
void register_areas(RecordView record) {
    const converse_data::Areas areas = converse_data::areas(record);
    if (!areas.field.empty()) set_panel_fields({areas.field.data(), areas.field.size()});
    if (!areas.colr.empty()) set_panel_colors({areas.colr.data(), areas.colr.size()});
    if (!areas.type.empty()) set_panel_types({areas.type.data(), areas.type.size()});
    // The state area arrives as a bare pointer, so it is tested for null and registered without a
    // size.
    if (areas.state != nullptr) set_panel_states({areas.state});
}

// A container is conversed where it is; any other panel of another window is copied.
bool go_to_container_elsewhere(const Name& name) {
    const HeapObject block = find_loaded_object(name, any_window);
    if (!is_kind(block, ObjectKind::panel)) return false;
    const Panel panel{block};
    const Window window = find_window(panel.owner_window_id());
    // Activation comes after the other tests because it changes the current window; a hidden
    // container is refused before that happens. The panel is then selected in the window just
    // activated.
    return window && panel[panel_def::container] && window[window_def::hide_sw] == ShowState::normal &&
           activate_internal(window[window_def::name]) == rc::ok && select_loaded_panel(name);
}

// Looks for the panel in the current window first, then for a container in another window, and
// reads it only if both fail.
ReturnCode select_next_panel(RecordView record) {
    const Name name = record[converse_data::next_panel];
    if (current_container_window() != 0) {
        // Another name, or none, ends the container conversation. The same name goes on with it,
        // which first needs the container's own window to be active again.
        if (name != container.container_panel_name) reset_container_state();
        else if (activate_internal(container.container_window_name) != rc::ok) return rc::not_found;
    }
    // Without a name the panel that is already current is conversed, and the window's panel name
    // is left alone.
    if (!name.given()) return current.panel ? rc::ok : rc::not_found;

    if (!select_loaded_panel(name) && !go_to_container_elsewhere(name)) {
        if (const ReturnCode result = read_panel(name); result != rc::ok) return result;
        // Applies only to a panel just read; one that was already loaded keeps its position.
        apply_panel_position(record);
    }
    // The current window may by now be another one than at the start, if the container was found
    // elsewhere.
    current.window.set(window_def::panel_name, name);
    return rc::ok;
}

// Puts the panel at the window's origin. A panel without a title leaves the captions as they are.
void let_panel_fill_window() {
    current.panel.set(panel_def::row, 0);
    current.panel.set(panel_def::col, 0);
    if (current.panel[panel_def::title].empty()) return;
    set_window_caption(current.panel[panel_def::title]);
    set_parent_window_title();
}

// A panel brings its menu only into a top-level window that has none.
void adopt_panel_menu() {
    const Name menu = current.panel[panel_def::menu_name];
    const Window frame = frame_window_of(current.window);
    if (current.panel[panel_def::menu_rows] != 0 && menu.given() && frame[window_def::menu_rows] == 0 &&
        frame[window_def::ownr_id] == 0)
        read_menu(menu);
}

// The panel has to be selected first, since the position, title and menu handled after it are
// taken from the current panel.
ReturnCode prepare_current_window(RecordView record) {
    if (const ReturnCode result = select_next_panel(record); result != rc::ok) return result;
    if (record[converse_data::display_sw] == DisplayMode::at_origin) let_panel_fill_window();
    adopt_panel_menu();
    return rc::ok;
}

// A new window cannot fall back on a current panel, so a missing name is an error here. The record
// is passed on only if it asks for a position; otherwise an empty view stands in for it.
ReturnCode open_new_window(RecordView record) {
    const Name name = record[converse_data::next_panel];
    if (!name.given()) return rc::not_found;
    const bool positioned = record[converse_data::pan_pos_sw] != PanelPosition::unchanged;
    return open_panel_window(name, positioned ? record : RecordView{});
}

// A named subpanel is enough. A record that names neither subpanel nor panel takes the plain input
// loop, even if the current panel is a container.
bool runs_through_container(RecordView record) {
    if (record[converse_data::next_subpanel].given()) return true;
    const Name name = record[converse_data::next_panel];
    if (!name.given()) return false;
    // The comparison of names also catches the active container when loaded_panel does not find it
    // as a container.
    return is_container_panel(loaded_panel(name)) ||
           (current_container_window() != 0 && name == container.container_panel_name);
}

ReturnCode take_input(RecordView record) {
    // Raised for the length of this call and put back on every return, so that a get_input made
    // from inside can tell that it is nested.
    const Restore nesting{converse_state.input_nesting, converse_state.input_nesting + 1};
    if (runs_through_container(record)) return converse_with_subpanels(record);
    // Plain input must not start with the state of a container conversed earlier.
    reset_container_state();
    return input_loop(record);
}

} // namespace

ReturnCode converse_panel(RecordView record) {
    set_converse_pointers(record);
    const bool new_window = record[converse_data::new_window] == YesNo::yes;
    const DisplayMode mode = record[converse_data::display_sw];
    const ReturnCode result = new_window ? open_new_window(record) : prepare_current_window(record);
    // An open-only call ends here, before the areas are registered and without input.
    if (result != rc::ok || (new_window && mode == DisplayMode::open_only)) return result;

    set_converse_pointers(record); // opening a window forgets it
    register_areas(record);
    if (mode == DisplayMode::toolbar_first || current.window[window_def::init_sw] != InitState::done) display_toolbar();
    // A new window is displayed even if the record asks for no display.
    if (mode != DisplayMode::no_display || new_window) display_current_window();
    return get_input(record);
}

ReturnCode get_input(RecordView record) {
    set_converse_pointers(record);
    record.set(converse_data::chg_sw, YesNo::unset);
    // Has to be read before take_input raises the count.
    const bool outermost = converse_state.input_nesting == 0;
    // Only the outermost call saves and restores the switch. If a nested call saved it too, it
    // would overwrite the value that the outer call still has to give back.
    if (outermost) converse_state.saved_switch_sw = record[converse_data::switch_sw];

    const ReturnCode result = take_input(record);

    if (outermost) record.set(converse_data::switch_sw, converse_state.saved_switch_sw);
    if (converse_state.keep_no_converse_data) forget_converse_record();
    return result;
}

// Makes sure of a window before loading. The window takes the new name only after success, so a
// failed load leaves the old name in place.
ReturnCode read_panel(const Name& name) {
    ensure_internal_window(name);
    const ReturnCode result = load_panel(name);
    if (result == rc::ok) current.window.set(window_def::panel_name, name);
    return result;
}

void display_current_window() {
    const Window window = current.window;
    if (!window) return;
    // A popup menu window has only its menu refreshed; display_window is not called for it.
    if (window[window_def::hide_sw] == ShowState::popup_menu) {
        refresh_window_menu();
    } else {
        if (window[window_def::init_sw] != InitState::done) {
            display_toolbar();
        } else if (window[window_def::toolbar_rows] != 0) {
            // Lasts to the end of this block, so display_window below works outside the scope.
            const MenuWindowScope parent;
            refresh_window_menu();
        }
        display_window();
    }
    display_container_subpanels();
    // Displaying leaves no field selected; a caller that needs one must select it again.
    current.field = {};
}

void set_panel_fields(ProgramArea area) { register_area(&PanelRuntimeArea::field_data, area); }
void set_panel_colors(ProgramArea area) { register_area(&PanelRuntimeArea::colr_data, area); }
void set_panel_types(ProgramArea area) { register_area(&PanelRuntimeArea::type_data, area); }

// Unlike the other three areas, this one is also registered for a toolbar parent.
void set_panel_states(ProgramArea area) {
    if (current.panel) current.panel.runtime().state_data = area;
}

} // namespace wyn
