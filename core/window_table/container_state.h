// What is known of the container panel being conversed (one at a time), its subpanel windows and its popups.
// The converse through a container is in core/containers.
#pragma once

#include "core/panels/panel.h"
#include "core/window_table/window.h"

#include <vector>

namespace wyn {

// A window-entered or window-exited event that the program has yet to be told of.
struct ContainerEvent {
    bool asked_by_panel = false;
    bool reported_anyway = false; // every event is reported while a file-not-found routine is registered

    explicit operator bool() const { return asked_by_panel || reported_anyway; }
};

struct PopupLevel {
    int opened_from = 0; // a window id
    int next_fld_id = 0;
    int window_id = 0;
    // The popup panel's part of the program's data as it was at the opening, for Escape.
    int32_t saved_offset = 0;
    std::vector<uint8_t> saved_data;
};

struct ContainerState {
    int container_window = 0; // 0: no container is active
    Name container_panel_name;
    Name container_window_name;
    int container_toolbar_owner = 0;
    Name current_subpanel;   // empty: input runs in the container panel itself
    Name control_exit_panel; // where the last program-controlled exit happened
    Name subpanel_before_splitter;
    int pending_container_key = 0;
    ContainerEvent window_exited_flag;
    ContainerEvent window_entered_flag;
    bool pass_panel_reports_exit = false; // of the panel in which the last pass began
    std::vector<int> opened_windows;
    bool window_opened_flag = false;
    std::vector<PopupLevel> popups;
    std::vector<int> container_windows; // all windows that show a container panel
    int display_nesting = 0;
    bool last_step_backward = false;

    void reset() { *this = {}; }
};

inline ContainerState container;

// False for a container that is open in the panel editor.
bool is_container_panel(const Panel& panel);

// The id of the active container's window; 0 when none is active.
inline int current_container_window() { return container.container_window; }
inline bool subpanel_step_was_backward() { return container.last_step_backward; }

// Ends the active container.
void reset_container_state();
// A container panel of the current window is being released.
void end_container_of_panel();

// Whether the current window is the container window, its toolbar parent, or owned by it at any depth.
bool window_in_active_container();

void list_container_window(int window_id);
bool any_container_window();

// The current window has just been opened for the current panel.
void note_window_opened();
// The current window is being closed.
void pop_popup_level();

} // namespace wyn
