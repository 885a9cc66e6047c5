/*
 * Puts one hint at a time on the status line and keeps its id in the panel's msg_refresh, so that
 * the same hint is not sent again.
 */
#include "core/display/message_line.h"

#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "windows/status_bar/status_bar.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {

void show_field_hint(bool redraw, int field_id) {
    const auto is_shown = [&](int id) { return !redraw && id == current.panel[panel_def::msg_refresh]; };
    if (current.panel[panel_def::msg_len] >= panel_def::no_message_line || is_shown(field_id)) return;

    std::string text{field_id > 0 ? trimmed(current.field[field_def::msg_text]) : ""};
    if (text.empty()) {
        text = trimmed(current.panel[panel_def::msg_text]);
        field_id = panel_message_id;
    }
    // Tested again because an empty hint has changed the id: field 7 without a text becomes -1,
    // which may be the message already shown.
    if (is_shown(field_id)) return;
    current.panel.set(panel_def::msg_refresh, field_id);
    select_font_color(font_id::standard);
    set_status_text(redraw, text);
}

} // namespace wyn
