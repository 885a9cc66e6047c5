#include "fields/display/subpanel_field.h"

#include "core/containers/subpanels.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/files/search_path.h"
#include "core/panels/panel_store.h"
#include "core/panels/shared_areas.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/container_hooks.h"
#include "core/window_table/container_state.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_table.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "windows/input_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Comes back to the container's window, panel and field, and makes that panel the window's again.
class [[nodiscard]] ContainerScope {
public:
    ~ContainerScope() { container_.window.set(window_def::panel_name, container_.panel.name()); }

private:
    const CurrentObjects container_ = current;
    const Restore<CurrentObjects> selection_{current};
};

bool lives_in_container_window(const Field& field) { return field[field_def::curs_skip] == Usage::subpanel_on_demand; }

bool select_own_window(const Name& name) {
    return !name.empty() && select_window_by_name(name) && select_loaded_panel(name);
}

// Gives the current panel the container's areas, and displays it.
void attach_subpanel_data(const Field& field) {
    share_program_areas(field.panel(), current.panel);
    {
        const Restore subpanel{current};
        if (lives_in_container_window(field)) {
            current.window.set(window_def::panel_name, current.panel.name());
            display_panel(current.panel.name());
        } else {
            display_window();
        }
    }
    display_container_subpanels();
}

// The program is asked for a panel that is missing, and may supply it.
bool open_first_time(const Field& field, const Name& name) {
    const int container_id = current.window[window_def::window_id];
    const bool in_container = lives_in_container_window(field);
    if (const Window window = in_container ? Window{} : find_window(name))
        return window[window_def::ownr_id] == container_id && select_own_window(name);
    const auto open = [&] {
        return (in_container ? load_panel(name) : open_panel_window(name, {}, container_id)) == rc::ok;
    };
    return open() || (ask_for_missing_panel(name.text()) && open());
}

bool select_subpanel(const Field& field, const Name& name) {
    return lives_in_container_window(field) ? load_panel(name) == rc::ok : select_own_window(name);
}

bool came_backward() {
    const int key = converse_record[converse_data::key];
    if (events.clicked_field_id != 0 || key == key::mouse) return subpanel_step_was_backward();
    // Only the key's meaning is wanted, not what classifying it sets going.
    const Restore undisturbed{events};
    const Restore selection{current};
    const bool back_tab = classify_key().is(Action::back_tab);
    converse_record.set(converse_data::key, key);
    return back_tab && control_key_flags(key) == 0;
}

// Of the current panel.
Field field_to_enter(bool backward) {
    std::vector<int> ids = current.panel.tab_order().ids();
    if (backward) std::ranges::reverse(ids);
    for (const int id : ids) {
        const Field field = current.panel.field(id);
        if (!takes_cursor(field)) continue;
        const Repeat repeat = backward ? repeat_of(field) : Repeat{};
        const int row = std::max<int>(repeat[repeat_def::last_occurs], 1);
        const Field in_last_row = repeat ? repeat_field_at(repeat, base_field_id(field), row) : Field{};
        return in_last_row ? in_last_row : field;
    }
    return {};
}

bool pass_cursor_to_subpanel(const Field& field) {
    const std::optional<Name> name = field_value_as_name();
    if (!name || field[field_def::curs_skip] == Usage::subpanel_popup) return false;
    const ContainerScope back;
    if (!select_subpanel(field, *name)) return false;

    const bool backward = came_backward();
    const Field target = field_to_enter(backward);
    events.clicked_field_id = static_cast<int16_t>(target.id());
    if (!target)
        return current.panel[panel_def::win_bor_type] != WindowBorder::tab && subpanel_field_step(backward) &&
               events.clicked_field_id != 0;
    events.switch_window_id = current.window[window_def::window_id];
    if (lives_in_container_window(field)) remember_panel_to_restore();
    return true;
}

} // namespace

bool open_subpanel_field() {
    const Field field = current.field;
    const bool opens = !field.has_state(field_state::shown) && field[field_def::curs_skip] != Usage::subpanel_popup;
    field.set_state(field_state::shown, true);
    const std::optional<Name> name = field_value_as_name();
    if (!name) return false;

    const ContainerScope back;
    if (!(opens ? open_first_time(field, *name) : select_subpanel(field, *name))) return false;
    attach_subpanel_data(field);
    return opens;
}

bool input_subpanel_field() {
    const Field field = current.field;
    const bool entered = pass_cursor_to_subpanel(field);
    if (entered) converse_record.set(converse_data::key, key::switch_window);
    else field.set(field_def::output, Protection::display_only);
    return entered;
}

} // namespace wyn
