#include "windows/field_windows/own_window_paint.h"

#include "core/panels/current.h"
#include "fields/records/display_hooks.h"
#include "windows/context/drawing.h"
#include "wyn/records/panel_def.h"

namespace wyn {

void draw_field_in_own_window() {
    const Panel panel = current.panel;
    const InitialState before = panel[panel_def::initial_sw];
    const Restore inside{drawing.in_field_window, true};
    panel.set(panel_def::initial_sw, InitialState::loaded);
    show_field_value();
    panel.set(panel_def::initial_sw, before);
}

} // namespace wyn
