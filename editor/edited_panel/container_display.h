// A container panel may be edited with its subpanels shown, and a subpanel in its place in the container.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

enum class SubpanelDisplay { no_container, hidden, shown };

struct ContainerDisplay {
    SubpanelDisplay mode = SubpanelDisplay::no_container;
    Name container;             // in which the edited panel is shown, if given
    uint8_t colour = 0;         // the container's real one
    bool in_own_window = false; // the edited panel is a subpanel that has a window to itself

    // Whether the edited panel lies at its real place inside another.
    bool holds_edited_panel() const;
    void reset() { *this = {}; }
};

inline ContainerDisplay container_display;

// The edited panel is a container: its subpanels appear as placeholders.
void show_container_subpanels();
// Before another panel is loaded while a container is shown.
void show_container_again();

} // namespace wyn::editor
