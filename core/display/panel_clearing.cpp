/*
 * Removes panels from the current window, together with the controls of their fields. Controls are
 * destroyed while the panel is still loaded, because they are found through its field records;
 * only then is the panel released. Afterwards another panel is activated or the covering one is
 * made current again, and the freed area is invalidated if the window is on screen.
 */
#include "core/display/panel_clearing.h"

#include "controls/colours/panel_background.h"
#include "controls/field_controls/control_state.h"
#include "core/converse/converse_driver.h"
#include "core/converse_record/converse_record.h"
#include "core/display/field_changes.h"
#include "core/display/panel_area.h"
#include "core/display/panel_display.h"
#include "core/panels/current.h"
#include "core/panels/panel_store.h"
#include "core/window_lifecycle/activation.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

#include <algorithm>

namespace wyn {
namespace {

// Leaves this panel current, and the last field whose control was destroyed.
void remove_field_controls(const Panel& panel) {
    select_panel(panel);
    for (const Field& field : panel.fields()) {
        if (!has_live_control(field)) continue;
        current.field = field;
        destroy_field_control();
    }
}

// Edges may coincide, and a size below 1 counts as 1. A panel at row 5 with height 0 ends at 6,
// and so fits one at row 2 with height 4.
bool lies_inside(const Panel& inner, const Panel& outer) {
    const auto within = [&](Word start, Word size) {
        return inner[start] >= outer[start] &&
               inner[start] + std::max<int>(inner[size], 1) <= outer[start] + outer[size];
    };
    return within(panel_def::row, panel_def::height) && within(panel_def::col, panel_def::width);
}

void release_panels_inside(const Panel& cover) {
    const Name name = cover.name();
    std::vector<Panel> others = panels_of_window(cover.owner_window_id());
    std::erase(others, cover);
    if (others.empty()) return;

    std::erase_if(others, [&](const Panel& other) { return !lies_inside(other, cover); });
    for (auto covered = others.rbegin(); covered != others.rend(); ++covered) {
        remove_field_controls(*covered);
        release_panel(covered->name());
    }
    // Nothing lay inside, so the cover is displayed in front; otherwise it only becomes current
    // again, as the loop has selected other panels.
    if (others.empty()) display_panel_in_front(name);
    else select_panel(cover);
}

} // namespace

bool clear_panel_display(Name name) {
    const Panel panel = loaded_panel(name);
    if (panel.image().empty()) return false;
    remove_field_controls(panel);
    if (is_on_screen()) paint_panel_background();
    return true;
}

ReturnCode clear_panel(Name name) {
    if (!select_loaded_panel(name)) return rc::not_found;
    forget_converse_record();
    // Worked out first, since it reads the current panel, which is released below. Unless the
    // panel starts at the top, one pixel more is taken above and below: top 32 and height 80
    // become 31 and 82.
    LayoutArea area = panel_area();
    if (area.top > 0) area = {area.top - 1, area.left, area.width, area.height + 2};

    clear_panel_display(name);
    release_panel(name);
    const std::vector<Panel> left = panels_of_window(current.window[window_def::window_id]);
    if (left.empty()) current.window.set(window_def::panel_name, Name{});
    else activate_panel(left.back().name());
    if (is_on_screen()) area.invalidate();
    return rc::ok;
}

ReturnCode clear_overlaid_panels(Name name) {
    if (read_panel(name) != rc::ok) return rc::not_found;
    const LayoutArea area = panel_area();
    // A copy is passed because current.panel changes while the covered panels are being removed.
    release_panels_inside(Panel{current.panel});
    if (is_on_screen()) area.invalidate();
    return read_panel(name) == rc::ok ? rc::ok : rc::not_found;
}

} // namespace wyn
