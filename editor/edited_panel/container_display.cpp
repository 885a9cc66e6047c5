#include "editor/edited_panel/container_display.h"

#include "core/api/call_api_function.h"
#include "core/containers/subpanels.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/panels/panel_store.h"
#include "core/text/numbers.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_table/window_table.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/session/editor_state.h"
#include "editor/session/panel_files.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

// The subpanels are read from the user's file.
void display_subpanels() {
    const UserFileScope file;
    display_container_subpanels();
    focus_edit_window();
}

RecordBuffer placeholder_for(const Window& window, int number) {
    const PanelDesignSettings& design = session.panel_settings;
    const bool in_pixels = window[window_def::position_in_pixels];
    RecordBuffer panel = new_panel_def(std::string_view{"winpan" + format_number(number, 2)});
    panel.set(panel_def::row, window[window_def::row] * (in_pixels ? 1 : pane_cell_height) / design.cell_height);
    panel.set(panel_def::col, window[window_def::col] * (in_pixels ? 1 : pane_cell_width) / design.cell_width);
    panel.set(panel_def::width, window[window_def::width] * window[window_def::cell_width] / design.cell_width);
    panel.set(panel_def::height, window[window_def::height] * window[window_def::cell_height] / design.cell_height);
    panel.set(panel_def::cell_width, design.cell_width);
    panel.set(panel_def::cell_height, design.cell_height);
    panel.set(panel_def::colr, colr::button_edges);
    panel.set(panel_def::help, window[window_def::name]);
    return panel;
}

// Real windows would take the input that is meant for the edited panel.
void replace_subwindows_by_placeholders() {
    const Window edit_window = find_window(panel_edit_window);
    int count = 0;
    for (const Window& window : all_windows()) {
        if (!window || owner_of(window) != edit_window) continue;
        const RecordBuffer placeholder = placeholder_for(window, ++count);
        close_window_tree(window[window_def::window_id]);
        focus_edit_window();
        call_api_function(Function::set_panel_def, placeholder);
    }
}

void read_container_with_subpanels() {
    const UserFileScope file;
    call_api_function(Function::read_panel, container_display.container);
    // As in a window of its own.
    current.panel.set(panel_def::row, 0);
    current.panel.set(panel_def::col, 0);
    current.panel.set(panel_def::colr, container_display.colour);
    display_subpanels();
}

void set_edited_panel_colour(uint8_t colour) {
    session.panel.set(panel_def::colr, colour);
    set_edit_panel_def();
}

// Only the container, shown with all its subpanels, tells where the edit target belongs.
void locate_target_in_container() {
    read_container_with_subpanels();
    const bool in_edit_window = static_cast<bool>(loaded_panel(session.edit_target_name));
    container_display.in_own_window = !in_edit_window && find_window(session.edit_target_name);
    if (!in_edit_window && !container_display.in_own_window) container_display.reset();
    call_api_function(Function::clear_window);
    focus_edit_window();
}

} // namespace

bool ContainerDisplay::holds_edited_panel() const {
    return container.given() && container != session.edited_panel_name && !in_own_window;
}

void show_container_subpanels() {
    if (!container_display.container.given()) container_display.container = session.edit_target_name;
    container_display.colour = session.panel_settings.colr;
    set_edited_panel_colour(container_display.colour);
    display_subpanels();
    set_edited_panel_colour(edit_time_colour);
    replace_subwindows_by_placeholders();
}

void show_container_again() {
    call_api_function(Function::clear_window);
    focus_edit_window();
    locate_target_in_container();

    if (container_display.mode == SubpanelDisplay::shown && container_display.container != session.edit_target_name &&
        !container_display.in_own_window) {
        read_container_with_subpanels();
        replace_subwindows_by_placeholders();
    } else {
        container_display.container = {};
    }
}

} // namespace wyn::editor
