#include "editor/edited_panel/test_mode.h"

#include "core/api/call_api_function.h"
#include "core/configuration/help_switch.h"
#include "core/memory/restore.h"
#include "editor/edited_panel/container_display.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/session/panel_files.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

struct WindowOption {
    Flag of_panel;
    Flag of_window;
};

constexpr WindowOption preview_options[] = {
    {panel_def::use_3d_effects, window_def::use_3d_effects},
    {panel_def::size_in_hundredths, window_def::size_in_hundredths},
    {panel_def::size_children_to_fit, window_def::size_children_to_fit},
    {panel_def::position_in_pixels, window_def::position_in_pixels},
};

constexpr WindowOption further_test_options[] = {
    {panel_def::text_autosize, window_def::text_autosize},
    {panel_def::text_no_window_border, window_def::no_visibility_adjustment},
    {panel_def::text_no_title_bar, window_def::text_no_title_bar},
    {panel_def::text_no_system_menu, window_def::text_no_system_menu},
    {panel_def::text_no_top_border, window_def::text_no_top_border},
    {panel_def::minimum_window_size, window_def::minimum_size},
    {panel_def::message_in_status_bar, window_def::status_bar},
    {panel_def::window_help, window_def::context_help},
    {panel_def::clip_children, window_def::clip_children},
    {panel_def::toolbar_sunken_border, window_def::toolbar_sunken_border},
    {panel_def::anchor_fields, window_def::anchored},
};

// The edited panel's definition as it would be saved.
RecordBuffer real_panel_def() {
    read_edit_panel_def(session.edit_target_name);
    const Restore edit_time_form{session.panel};
    apply_panel_design_settings();
    return session.panel;
}

bool has_toolbar(const RecordBuffer& panel) {
    return panel[panel_def::toolbar_name].given() && session.toolbar_window_id != 0;
}

// What the preview and the test have in common.
RecordBuffer window_for(const RecordBuffer& panel) {
    RecordBuffer window = new_window_def(panel[panel_def::name]);
    window.set(window_def::row, panel[panel_def::row]);
    window.set(window_def::col, panel[panel_def::col]);
    window.set(window_def::width, panel[panel_def::width]);
    window.set(window_def::height, panel[panel_def::height]);
    window.set(window_def::cell_width, panel[panel_def::cell_width]);
    window.set(window_def::cell_height, panel[panel_def::cell_height]);
    window.set(window_def::menu_rows, panel[panel_def::menu_rows]);
    window.set(window_def::colr, panel[panel_def::colr]);
    window.set(window_def::cell_size, panel[panel_def::cell_size]);
    window.set(window_def::div_width, panel[panel_def::div_width]);
    window.set(window_def::div_height, panel[panel_def::div_height]);
    for (const auto& [of_panel, of_window] : preview_options) window.set(of_window, panel[of_panel]);
    if (has_toolbar(panel)) window.set(window_def::toolbar_rows, session.toolbar_settings.height);
    return window;
}

RecordBuffer test_window_for(const RecordBuffer& panel) {
    RecordBuffer window = window_for(panel);
    if (panel[panel_def::tot_width] != 0) {
        window.set(window_def::tot_width, panel[panel_def::tot_width]);
        window.set(window_def::tot_height, panel[panel_def::tot_height]);
    }
    const WindowBorder border = panel[panel_def::win_bor_type];
    const bool needs_menu_bar = panel[panel_def::menu_rows] != 0 && border != WindowBorder::resizable;
    window.set(window_def::bor_type, needs_menu_bar ? WindowBorder::main : border);
    if (!panel[panel_def::title].empty()) {
        window.assign(window_def::title, panel[panel_def::title]);
        window.set(window_def::title_rows, panel[panel_def::title_rows]);
    }
    for (const auto& [of_panel, of_window] : further_test_options) window.set(of_window, panel[of_panel]);
    if (panel[panel_def::popup_menu]) window.set(window_def::hide_sw, ShowState::popup_menu);
    if (panel[panel_def::vertical_scroll_repeat]) window.set(window_def::sbar_sw, ScrollBars::repeat);
    window.set(window_def::system_menu, panel[panel_def::system_menu]);
    return window;
}

// These copy the edited panel or toolbar into the current window.
void copy_as_designed(Name name) {
    call_api_function(Function::read_panel, name);
    call_api_function(Function::activate_panel, name);
    read_edit_panel_def(name);
}

void copy_with_real_attributes(Name name) {
    copy_as_designed(name);
    apply_panel_design_settings();
    session.panel.set(panel_def::row, 0);
    session.panel.set(panel_def::col, 0);
    set_edit_panel_def();
}

void show_menu_and_toolbar(const RecordBuffer& panel, void (*copy)(Name)) {
    if (panel[panel_def::menu_rows] != 0) call_api_function(Function::set_menu_def, session.menu);
    if (!has_toolbar(panel)) return;
    const Restore with_toolbar_settings{session.edit_window_name, toolbar_edit_window};
    call_api_function(Function::activate_toolbar);
    copy(session.toolbar_name);
    display_editor_window();
    call_api_function(Function::deactivate_toolbar);
}

bool open_test_window() {
    const RecordBuffer panel = real_panel_def();
    if (call_api_function(Function::open_window, test_window_for(panel)) != rc::ok) return false;
    copy_with_real_attributes(session.edit_target_name);
    if (panel[panel_def::panel_icon]) set_window_def(read_window_def()); // now that the panel names the icon
    show_menu_and_toolbar(panel, copy_with_real_attributes);
    display_editor_window();
    return true;
}

// The container's window takes its copy of the subpanel from the edit window.
bool open_container_test_window() {
    session.panel = real_panel_def();
    set_edit_panel_def();
    const RecordBuffer window = new_window_def();
    window.set(window_def::panel_name, container_display.container);
    const bool opened = call_api_function(Function::open_window, window) == rc::ok;
    if (opened) display_editor_window();

    activate_edit_window();
    reset_panel_editing_defaults();
    set_edit_panel_def();
    return opened && call_api_function(Function::activate_window, container_display.container) == rc::ok;
}

void prepare_input_for(Name panel) {
    const RecordBuffer& input = session.converse;
    clear_converse_switches();
    for (const Word start : {converse_data::next_fld_id, converse_data::next_fld_num, converse_data::next_tab_num})
        input.set(start, 0);
    fill_bytes(input.bytes(converse_data::next_field), 0);
    input.set(converse_data::next_panel, panel);
}

void return_to_edit_window(Name from) {
    if (call_api_function(Function::activate_window, from) == rc::ok) {
        call_api_function(Function::clear_window);
        // Should the copy have been made through the transfer file.
        call_api_function(Function::restore_panel_image, session.edited_panel_name);
        close_named_window(from);
    }
    session.converse.set(converse_data::next_subpanel, Name{});
    activate_edit_window();
    read_edit_panel_def(session.edit_target_name);
}

std::string_view reason_for(KeyCode key) {
    switch (key) {
    case key::select: return "Return on field select";
    case key::close: return "Return on window close";
    case key::menu: return "Return on menu select";
    case key::ctrl_field: return "Return on field exit";
    case key::toolbar: return "Return on toolbar select";
    default: return "Return on control key";
    }
}

bool open_preview_window() {
    const RecordBuffer panel = real_panel_def();
    const RecordBuffer window = window_for(panel);
    window.set(window_def::bor_type, WindowBorder::resizable);
    window.set(window_def::sbar_sw, ScrollBars::none);
    if (call_api_function(Function::open_window, window) != rc::ok) return false;
    copy_as_designed(session.edit_target_name);
    session.panel.set(panel_def::ignore_edits, true);
    set_edit_panel_def();
    show_menu_and_toolbar(panel, copy_as_designed);
    display_editor_window();
    return true;
}

void take_design_place(const RecordBuffer& window) {
    const auto take = [&](int16_t& setting, Word place) {
        if (setting != window_def::centre_on_screen && setting != window_def::centre_in_owner) setting = window[place];
    };
    take(session.panel_settings.row, window_def::row);
    take(session.panel_settings.col, window_def::col);
}

void follow_preview_window() {
    const RecordBuffer window = read_window_def(session.edit_target_name);
    window.set(window_def::tot_width, session.panel_settings.width = window[window_def::width]);
    window.set(window_def::tot_height, session.panel_settings.height = window[window_def::height]);
    set_window_def(window);
    if (window[window_def::toolbar_rows] == 0) return take_design_place(window);

    // It is the window round both that has a place on the screen.
    call_api_function(Function::activate_toolbar);
    take_design_place(read_window_def());
    call_api_function(Function::deactivate_toolbar);
}

} // namespace

void test_panel() {
    poll_input_release();
    // Subpanels and help panels come from the user's file.
    std::optional<UserFileScope> file;
    if (!session.user_file_name.empty()) file.emplace();

    const bool in_container = container_display.holds_edited_panel();
    if (!(in_container ? open_container_test_window() : open_test_window())) return;
    const Name tested = in_container ? container_display.container : session.edit_target_name;

    help_enable_switch(false);
    prepare_input_for(tested);
    for (KeyCode key = get_editor_input();
         key == key::enter_field || user_agrees("Continue testing?", reason_for(key));)
        key = get_editor_input();
    help_enable_switch(true);
    return_to_edit_window(tested);
}

void preview_panel() {
    poll_input_release();
    if (!open_preview_window()) return;
    // Only the switches: the preview is for the window, and leaves the fields as the record names them.
    clear_converse_switches();
    session.converse.set(converse_data::size_sw, YesNo::yes);
    session.converse.set(converse_data::next_panel, session.edit_target_name);
    for (KeyCode key = get_editor_input(); key == key::size || key == key::ctrl_field || key == key::select;
         key = get_editor_input())
        if (key == key::size) follow_preview_window();

    return_to_edit_window(session.edit_target_name);
    if (session.current_item == item::panel) refresh_property_list();
}

} // namespace wyn::editor
