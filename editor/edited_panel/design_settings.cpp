#include "editor/edited_panel/design_settings.h"

#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/panel_store.h"
#include "editor/edited_panel/container_display.h"
#include "editor/keys/key_lists.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

struct DesignWord {
    Word item;
    int16_t PanelDesignSettings::*setting;
};

constexpr DesignWord design_words[] = {
    {panel_def::row, &PanelDesignSettings::row},
    {panel_def::col, &PanelDesignSettings::col},
    {panel_def::width, &PanelDesignSettings::width},
    {panel_def::height, &PanelDesignSettings::height},
    {panel_def::help_key, &PanelDesignSettings::help_key},
    {panel_def::msg_len, &PanelDesignSettings::msg_len},
    {panel_def::cell_width, &PanelDesignSettings::cell_width},
    {panel_def::cell_height, &PanelDesignSettings::cell_height},
};

constexpr CursorKeys new_panel_cursor_keys{key::left,    key::right,     key::up,        key::down, key::tab,
                                           key::backtab, key::none,      key::none,      key::del,  key::backspace,
                                           key::none,    key::insert,    key::home,      key::end,  key::pgup,
                                           key::pgdn,    key::ctrl_left, key::ctrl_right};

// Of the current panel, or null when that is not being edited.
const PanelDesignSettings* settings_of_current_panel() {
    const bool edited = session.edit_session_open && is_being_edited(current.panel);
    return edited ? &session.design_settings() : nullptr;
}

} // namespace

void read_edit_panel_def() {
    RecordBuffer definition = new_panel_def(session.panel[panel_def::name]);
    definition.resize(Part::variable, max_entry_length);
    if (call_api_function(Function::get_panel_def, definition) != rc::ok) return;
    definition.fit_variable_part();
    session.panel = definition;
}

void read_edit_panel_def(Name panel) {
    session.panel.set(panel_def::name, panel);
    read_edit_panel_def();
}

void set_edit_panel_def() {
    // The panel may have been displayed since its definition was read.
    if (const Panel shown = loaded_panel(session.panel[panel_def::name]))
        session.panel.set(panel_def::initial_sw, shown[panel_def::initial_sw]);
    call_api_function(Function::set_panel_def, session.panel);
}

void init_edit_panel_def() {
    RecordBuffer& panel = session.panel = new_panel_def(session.edit_target_name);
    panel.set(panel_def::width, 78);
    panel.set(panel_def::height, 21);
    panel.set(panel_def::row, 12);
    panel.set(panel_def::col, 4);
    panel.set(panel_def::cell_width, standard_cell_width);
    panel.set(panel_def::cell_height, standard_cell_height);
    panel.set(panel_def::edit_ov_key, key::escape);
    panel.set(panel_def::use_3d_effects, true);
    store_design_cursor_keys(panel, new_panel_cursor_keys);
    store_control_keys(panel, {key::enter, key::escape});
    set_edit_panel_def();
}

void capture_panel_design_settings() {
    const RecordBuffer& panel = session.panel;
    PanelDesignSettings& settings = session.design_settings();
    for (const auto& [item, setting] : design_words) settings.*setting = panel[item];
    for (size_t slot = 0; slot < settings.curs_keys.size(); ++slot)
        settings.curs_keys[slot] = panel[panel_def::curs_keys.word(slot)];
    settings.colr = panel[panel_def::colr];
    settings.text_options = panel[panel_def::text_options];
    settings.double_click_not_enter = panel[panel_def::double_click_not_enter];
    settings.curs_show = panel[panel_def::curs_show];
}

void apply_panel_design_settings() {
    RecordBuffer& panel = session.panel;
    const PanelDesignSettings& settings = session.design_settings();
    for (const auto& [item, setting] : design_words) panel.set(item, settings.*setting);
    store_design_cursor_keys(panel, settings.curs_keys);
    panel.set(panel_def::colr, settings.colr);
    panel.set(panel_def::text_options, settings.text_options);
    panel.set(panel_def::double_click_not_enter, settings.double_click_not_enter);
    panel.set(panel_def::curs_show, settings.curs_show);
    if (panel[panel_def::menu_rows] != 0 && !session.editing_toolbar())
        panel.set(panel_def::menu_name, session.menu[menu_def::name]);
}

void reset_panel_editing_defaults() {
    RecordBuffer& panel = session.panel;
    if (session.editing_toolbar() || !container_display.holds_edited_panel()) {
        panel.set(panel_def::row, 0);
        panel.set(panel_def::col, 0);
        panel.set(panel_def::width, edit_surface_width / std::max<int>(panel[panel_def::cell_width], 1));
        panel.set(panel_def::height, edit_surface_height / std::max<int>(panel[panel_def::cell_height], 1));
    }
    // The line that closes a toolbar lies on its last row.
    if (session.editing_toolbar()) panel.set(panel_def::height, session.toolbar_settings.height);
    panel.set(panel_def::colr, edit_time_colour);
    panel.set(panel_def::help_key, key::none);
    panel.set(panel_def::msg_len, panel_def::no_message_line);
    panel.set(panel_def::text_field_markers, true);
    panel.set(panel_def::text_no_icons, false);
    panel.set(panel_def::double_click_not_enter, false);
    panel.set(panel_def::curs_show, CursorShow::unset);
    set_editing_cursor_keys(panel);
}

} // namespace wyn::editor

namespace wyn {

int edited_panel_design_height() {
    const auto* settings = editor::settings_of_current_panel();
    return settings != nullptr ? settings->height : current.panel[panel_def::height];
}

int edited_panel_design_width() {
    const auto* settings = editor::settings_of_current_panel();
    return settings != nullptr ? settings->width : current.panel[panel_def::width];
}

} // namespace wyn
