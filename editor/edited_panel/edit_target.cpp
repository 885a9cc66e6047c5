#include "editor/edited_panel/edit_target.h"

#include "core/api/call_api_function.h"
#include "core/menus/menu_record.h"
#include "core/panels/panel_store.h"
#include "editor/edited_panel/container_display.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/undo.h"
#include "editor/files/panel_names.h"
#include "editor/files/saving.h"
#include "editor/menus/menu_editor.h"
#include "editor/session/editor_state.h"
#include "editor/session/panel_files.h"
#include "editor/toolbars/toolbar_editor.h"
#include "editor/tree/file_tree.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "editor/windows/panes.h"
#include "windows/desktop/screen_effects.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

// What the edit window shows before its frame fits it, in pixels.
constexpr int first_view_width = 616;
constexpr int first_view_height = 256;

bool read_edit_target() {
    if (!is_loaded(call_api_function(Function::read_panel, session.edit_target_name))) return false;
    read_edit_panel_def(session.edit_target_name);
    return true;
}

bool read_stored_edit_target() {
    if (session.edit_target_name == unnamed_panel || session.edit_target_name == unnamed_toolbar) return false;
    const UserFileScope file;
    if (!file || !read_edit_target()) return false;
    if (session.panel[panel_def::menu_rows] != 0 && !session.editing_toolbar())
        read_panel_menu(session.panel[panel_def::menu_name]);
    return true;
}

// These settings are not undone, so the panel must not come back with older ones.
void keep_design_cells_and_options() {
    const PanelDesignSettings& settings = session.design_settings();
    session.panel.set(panel_def::text_options, settings.text_options);
    session.panel.set(panel_def::cell_width, settings.cell_width);
    session.panel.set(panel_def::cell_height, settings.cell_height);
}

void clear_edit_window(OpenKind kind) {
    if (kind != OpenKind::after_undo) close_toolbar_window();
    session.edit_window_name = panel_edit_window;
    activate_edit_window();
    if (kind == OpenKind::toggle_subpanels) {
        const bool were_hidden = container_display.mode == SubpanelDisplay::hidden;
        container_display.mode = were_hidden ? SubpanelDisplay::shown : SubpanelDisplay::hidden;
    }
    if (container_display.container.given()) show_container_again();
    else call_api_function(Function::clear_window);
}

void set_edit_window_colour(const RecordBuffer& window) {
    uint8_t colour = session.panel_settings.colr;
    if (container_display.holds_edited_panel() && container_display.colour != colr::greyed)
        colour = container_display.colour;
    const bool see_through = container_display.mode == SubpanelDisplay::shown && is_window_background_color(colour);
    window.set(window_def::colr, see_through ? colr::window : colour);
    window.set(window_def::no_colour_4_fill, see_through);
}

void fit_edit_window_to_panel() {
    const RecordBuffer& panel = session.panel;
    const RecordBuffer window = read_window_def(panel_edit_window);
    set_edit_window_colour(window);
    window.set(window_def::more_options, 0);
    window.set(window_def::use_3d_effects, panel[panel_def::use_3d_effects]);
    window.set(window_def::siblings_scroll_along, true);

    const int cell_width = panel[panel_def::cell_width];
    const int cell_height = panel[panel_def::cell_height];
    const bool scrolls = panel[panel_def::tot_width] != 0;
    window.set(window_def::cell_width, cell_width);
    window.set(window_def::cell_height, cell_height);
    window.set(window_def::width, first_view_width / cell_width);
    window.set(window_def::height, first_view_height / cell_height);
    window.set(window_def::tot_width, scrolls ? panel[panel_def::tot_width] : edit_surface_width / cell_width);
    window.set(window_def::tot_height, scrolls ? panel[panel_def::tot_height] : edit_surface_height / cell_height);
    window.set(window_def::cell_size, panel[panel_def::cell_size]);
    window.set(window_def::div_width, panel[panel_def::div_width]);
    window.set(window_def::div_height, panel[panel_def::div_height]);
    set_window_def(window);
}

void settle_subpanel_display() {
    const bool is_container = session.panel[panel_def::container];
    if (container_display.mode != SubpanelDisplay::shown)
        container_display.mode = is_container ? SubpanelDisplay::hidden : SubpanelDisplay::no_container;
    else if (is_container) show_container_subpanels();
    update_subpanel_menu_state();
}

// After an undo, any first letter before "temppan" counts as the unnamed panel.
bool is_unnamed(Name panel, OpenKind kind) {
    if (kind == OpenKind::after_undo) return panel.text().substr(1) == unnamed_panel.text().substr(1);
    return panel == unnamed_panel;
}

} // namespace

void load_edit_panel(OpenKind kind) {
    if (kind == OpenKind::after_undo && read_edit_target()) {
        keep_design_cells_and_options();
    } else {
        const bool stored = read_stored_edit_target();
        if (!stored) init_edit_panel_def();
        if (!session.editing_toolbar()) note_panel_origin(stored);
        const RecordBuffer& panel = session.panel;
        if (panel[panel_def::cell_width] <= 0) panel.set(panel_def::cell_width, standard_cell_width);
        if (panel[panel_def::cell_height] <= 0) panel.set(panel_def::cell_height, standard_cell_height);
        capture_panel_design_settings();
    }
    reset_panel_editing_defaults();
    set_edit_panel_def();
}

void read_panel_menu(Name menu) {
    const WorkWindow window;
    if (!menu.given() || !record_exists(menu) || call_api_function(Function::read_menu, menu) != rc::ok)
        return init_menu_def();

    // Without the lengths of an option, the record is given the menu as it is stored.
    RecordBuffer definition{menu_def::layout};
    for (const Word length :
         {menu_def::optn_len, menu_def::optc_len, menu_def::optv_len, menu_def::name_len, menu_def::text_len})
        definition.set(length, 0);
    // As a tail, because a menu's VAR-LEN is unsigned.
    definition.resize(Part::variable, 0);
    definition.resize_tail(menu_record::max_size);
    definition.set(record_head::var_len, menu_record::max_size);
    call_api_function(Function::get_menu_def, definition);
    definition.set(menu_def::name, menu);
    session.menu = definition;
}

void open_panel_for_edit(OpenKind kind) {
    poll_input_release();
    if (kind == OpenKind::chosen) {
        const std::optional<Name> chosen = choose_panel_dialog();
        if (!chosen) return;
        session.edit_target_name = *chosen;
    }
    const Name name =
        kind == OpenKind::new_panel || !session.edit_target_name.given() ? unnamed_panel : session.edit_target_name;
    const Name former = session.edited_panel_name;
    session.edit_target_name = name;
    clear_edit_window(kind);

    session.edited_panel_name = session.edit_target_name = name;
    update_panel_list_entry(former, is_unnamed(former, kind) ? PanelEntry::deleted : PanelEntry::changed);
    load_edit_panel(kind);
    update_panel_list_entry(name, PanelEntry::opened);
    fit_edit_window_to_panel();
    settle_subpanel_display();
    display_editor_window();

    if (kind != OpenKind::after_undo) {
        if (const Name toolbar = session.panel[panel_def::toolbar_name]; toolbar.given()) {
            session.toolbar_name = toolbar;
            open_toolbar_window();
        }
        take_undo_snapshot();
        session.modified = false;
    }
    session.converse.set(converse_data::next_panel, name);
    session.edit_cursor_row = session.edit_cursor_col = 0;
    session.current_item = item::none;
    resize_frame_by(window_name::edit_frame, 1);
    resize_frame_by(window_name::edit_frame, -1);
    refresh_panel_header();
}

EditTarget edit_target_kind(Name name) {
    if (name == session.edited_panel_name) return EditTarget::panel;
    return session.toolbar_window_id != 0 && name == session.toolbar_name ? EditTarget::toolbar : EditTarget::none;
}

TargetSwitch switch_edit_target(EditTarget target, bool activate) {
    const bool to_toolbar = target == EditTarget::toolbar;
    if (to_toolbar && session.toolbar_window_id == 0) return TargetSwitch::no_toolbar;
    const Name name = to_toolbar ? session.toolbar_name : session.edited_panel_name;
    if (session.edit_target_name == name) return TargetSwitch::already_there;

    session.edit_target_name = name;
    session.edit_window_name = to_toolbar ? toolbar_edit_window : panel_edit_window;
    activate ? activate_edit_window() : focus_edit_window();
    read_edit_panel_def(name);
    const RecordBuffer window = read_window_def(session.edit_window_name);
    session.edit_cursor_row = window[window_def::vert_disp];
    session.edit_cursor_col = window[window_def::hor_disp];
    return TargetSwitch::switched;
}

bool toggle_toolbar_target(bool back) {
    const TargetSwitch result = switch_edit_target(EditTarget::toolbar, true);
    if (result == TargetSwitch::no_toolbar) return false;
    if (result == TargetSwitch::already_there) {
        if (back) switch_edit_target(EditTarget::panel, true);
        else activate_edit_window();
    }
    session.current_item = item::none;
    return true;
}

} // namespace wyn::editor
