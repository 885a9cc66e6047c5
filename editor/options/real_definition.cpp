/*
 * Turns the edited panel into its real definition by applying the design settings to
 * `session.panel` for a moment, and takes a real definition back by capturing them from there.
 */
#include "editor/options/real_definition.h"

#include "editor/edited_panel/design_settings.h"
#include "editor/session/editor_state.h"

#include <utility>

namespace wyn::editor {

RecordBuffer real_panel_def() {
    read_edit_panel_def();
    const RecordBuffer edited = session.panel;
    apply_panel_design_settings();
    return std::exchange(session.panel, edited);
}

void adopt_panel_def(const RecordBuffer& real) {
    const RecordBuffer edited = std::exchange(session.panel, real);
    capture_panel_design_settings();
    reset_panel_editing_defaults();
    // Position, extents and cells stay as edited; a caller that changes the cells sets them
    // afterwards.
    for (const Word item : {panel_def::row, panel_def::col, panel_def::width, panel_def::height, panel_def::cell_width,
                            panel_def::cell_height})
        session.panel.set(item, edited[item]);
}

} // namespace wyn::editor
