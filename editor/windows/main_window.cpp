#include "editor/windows/main_window.h"

#include "core/api/call_api_function.h"
#include "core/configuration/configuration.h"
#include "core/display/panel_area.h"
#include "core/text/text.h"
#include "editor/edited_panel/container_display.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/items/definitions.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/editor_state.h"
#include "editor/session/settings.h"
#include "editor/tree/file_tree.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "editor/windows/rulers.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

constexpr Name main_menu{"$mainmen"};
constexpr size_t longest_title = 100;
constexpr std::string_view title_separator = " - ";

constexpr int logo_field_id = 1;
constexpr size_t logo_name_offset = 8;
constexpr size_t logo_name_length = 12;
constexpr size_t banner_length = 50;
constexpr PaneLayout text_logo_layout{
    .width = 312, .height = 84, .row = 12, .col = 4, .tool_rows = 16, .edit_window_margin = 48};

constexpr int edit_header_id = 1;
constexpr int property_header_id = 2;
constexpr uint8_t header_colour = 253;
constexpr int header_height = 38; // tenths
constexpr size_t header_text_length = 9;

void prepare_logo_and_layout() {
    const RecordBuffer logo = read_field_def(logo_field_id);
    const Bytes value = logo.bytes(field_def::initial_val);
    if (logo[field_def::ctrl_type] == ControlKind::image) {
        copy_padded(slice(value, logo_name_offset, logo_name_length), "wyn.bmp");
        // The toolbar's height is not one of the defaults: it stays as the last session left it.
        panes = PaneLayout{.toolbar_height = panes.toolbar_height};
        load_editor_settings();
    } else {
        copy_padded(slice(value, 0, banner_length), config_prefix() + " panel editor " + std::string{version_text});
        // Without saved settings the panes keep what the last session in this process left them.
        PaneLayout layout = text_logo_layout;
        layout.min_max = panes.min_max;
        layout.property_column_width = panes.property_column_width;
        layout.property_pane_height = panes.property_pane_height;
        layout.toolbar_height = panes.toolbar_height;
        panes = layout;
    }
    call_api_function(Function::set_field_def, logo);
}

std::string title_for(std::string_view former) {
    const std::string product{trimmed(former.substr(0, former.find(title_separator)))};
    const std::string file = session.user_file_name.empty() ? "no file" : session.user_file_name;
    return (product + std::string{title_separator} + file).substr(0, longest_title);
}

// With the 3-D background, and no painting over the windows inside.
RecordBuffer backdrop_def(Name window, Name owner, int row, int col, int width, int height) {
    RecordBuffer definition = pane_window_def(window, owner, row, col, width, height);
    definition.set(window_def::use_3d_effects, true);
    definition.set(window_def::clip_children, true);
    return definition;
}

void open_main_window() {
    RecordBuffer window = backdrop_def(window_name::main, {}, panes.row, panes.col, panes.width, panes.height);
    window.assign(window_def::title, title_for("WYN"));
    window.set(window_def::menu_name, main_menu);
    window.set(window_def::title_rows, -1);
    window.set(window_def::menu_rows, window_def::has_menu);
    if (panes.min_max == MinMax::maximised) window.set(window_def::hide_sw, ShowState::maximised);
    if (panes.min_max == MinMax::minimised) window.set(window_def::hide_sw, ShowState::minimised);
    call_api_function(Function::open_window, window);
    update_subpanel_menu_state();

    call_api_function(Function::read_panel, window_name::main);
    call_api_function(Function::set_panel_fields, quick_edit_boxes().address());
    display_editor_window();
}

void open_screen_window() {
    const RecordBuffer window =
        backdrop_def(window_name::screen, window_name::main, panes.tool_rows, 0, panes.width, panes.screen_height());
    window.set(window_def::colr, pane_colour);
    window.set(window_def::bor_type, WindowBorder::none);
    call_api_function(Function::open_window, window);
    call_api_function(Function::read_panel, window_name::screen);
    place_pane_headers();
    display_editor_window();
}

void open_edit_frames() {
    const int width = panes.width - panes.property_column_width - 3;
    const int height = panes.screen_height() - header_rows - 1;
    const RecordBuffer frame =
        backdrop_def(window_name::edit_frame, window_name::screen, header_rows, 1, width, height);
    frame.set(window_def::size_children_to_fit, true);
    // Their bars are left to the library, which gives none to a window that fits its children to itself.
    frame.set(window_def::sbar_sw, ScrollBars::automatic);
    call_api_function(Function::open_window, frame);
    set_empty_panel(window_name::edit_frame);

    const RecordBuffer owner = backdrop_def(window_name::edit_owner, window_name::edit_frame, 0, 1, width, height);
    owner.set(window_def::size_children_to_fit, true);
    owner.set(window_def::sbar_sw, ScrollBars::automatic);
    owner.set(window_def::bor_type, WindowBorder::none);
    owner.set(window_def::title_rows, -1);
    call_api_function(Function::open_window, owner);
    set_empty_panel(window_name::edit_owner, 50, 50);
    // Shown at once, so that it paints what its children leave open (beside the rulers) when it grows.
    display_editor_window();
}

void open_edit_window() {
    const int width = panes.width * pane_cell_width - 16;
    const int height = panes.screen_height() * pane_cell_height - panes.edit_window_margin;
    RecordBuffer window =
        pane_window_def(panel_edit_window, window_name::edit_owner, forms_mode() ? 3 : 0, forms_mode() ? 6 : 0,
                        width / standard_cell_width, height / standard_cell_height);
    window.assign(window_def::title, "No name ");
    window.set(window_def::cell_width, standard_cell_width);
    window.set(window_def::cell_height, standard_cell_height);
    window.set(window_def::tot_width, edit_surface_width / standard_cell_width);
    window.set(window_def::tot_height, edit_surface_height / standard_cell_height);
    window.set(window_def::bor_type, WindowBorder::none);
    window.set(window_def::sbar_sw, ScrollBars::automatic);
    window.set(window_def::use_3d_effects, true);
    window.set(window_def::siblings_scroll_along, true);
    call_api_function(Function::open_window, window);
    session.panel_window_id = read_window_def(panel_edit_window)[window_def::window_id];
}

void set_header(int id, int col, int width, std::string_view text) {
    RecordBuffer header{static_def::layout};
    header.set(static_def::id, id);
    call_api_function(Function::delete_static, header);
    header.assign(static_def::text, " " + std::string{text});
    header.set(static_def::row, 1);
    header.set(static_def::col, col);
    header.set(static_def::width, width * tenths_per_cell);
    header.set(static_def::height, header_height);
    header.set(static_def::colr, header_colour);
    call_api_function(Function::set_static_def, header);
}

std::string edit_header_text() {
    const Name shown = session.edit_target_name == unnamed_panel ? Name{"No name"} : session.edit_target_name;
    return std::string{shown.text()};
}

} // namespace

void show_logo_panel() {
    const RecordBuffer window = new_window_def(window_name::logo);
    window.set(window_def::panel_name, window_name::logo);
    window.set(window_def::ownr_id, window_def::unowned_in_front);
    window.set(window_def::hide_sw, ShowState::hidden);
    call_api_function(Function::open_window, window);
    prepare_logo_and_layout();
    display_editor_window();

    const RecordBuffer shown = read_window_def(window_name::logo);
    shown.set(window_def::hide_sw, ShowState::normal);
    set_window_def(shown);
    show_pointer(MouseShape::wait);

    session.converse.set(converse_data::next_panel, window_name::logo);
    session.converse.set(converse_data::wait_sw, WaitMode::seconds);
    session.converse.set(converse_data::timeout, 1);
    get_editor_input();
}

void open_editor_windows() {
    open_main_window();
    open_screen_window();
    open_edit_frames();
    if (forms_mode()) draw_rulers(window_name::edit_owner);
    open_edit_window();
    resize_frame_by(window_name::edit_frame, -1);
    load_edit_panel();
    display_editor_window();
    open_splitter_windows();
    open_property_panes();

    activate_edit_window();
    update_panel_list_entry(session.edited_panel_name, PanelEntry::opened);
    if (panes.min_max != MinMax::normal) layout_editor_panes();
    show_pointer(MouseShape::arrow);

    fill_bytes(session.converse.part(Part::numeric), 0);
    fill_bytes(session.converse.part(Part::character), 0);
    session.converse.set(converse_data::key, key::switch_window);
    session.converse.set(converse_data::next_panel, session.edit_target_name);
}

void set_main_window_title() {
    RecordBuffer window = read_window_def(window_name::main);
    window.assign(window_def::title, title_for(window[window_def::title]));
    set_window_def(window);
}

void place_pane_headers() {
    const CurrentWindowScope scope{window_name::screen};
    const int column_width = panes.property_column_width;
    set_header(edit_header_id, 2, panes.width - column_width - 6, edit_header_text());
    set_header(property_header_id, panes.width - column_width - 2, column_width, "Properties");
}

// Only the text changes: the header keeps the place that the last layout gave it.
void refresh_panel_header() {
    call_api_function(Function::activate_internal, window_name::screen);
    RecordBuffer header{static_def::layout};
    header.set(static_def::id, edit_header_id);
    header.resize(static_def::text, header_text_length);
    call_api_function(Function::get_static_def, header);
    header.assign(static_def::text, " " + edit_header_text());
    call_api_function(Function::set_static_def, header);
    call_api_function(Function::activate_internal, session.edit_window_name);
}

void update_subpanel_menu_state() {
    const CurrentWindowScope scope{window_name::main};
    const RecordBuffer option{menu_option::layout};
    option.set(menu_option::id, menu_id::show_subpanels);
    call_api_function(Function::get_menu_option, option);
    switch (container_display.mode) {
    case SubpanelDisplay::no_container: option.set(menu_option::state, MenuOptionState::greyed); break;
    case SubpanelDisplay::hidden: option.set(menu_option::state, MenuOptionState::normal); break;
    case SubpanelDisplay::shown: option.set(menu_option::state, MenuOptionState::checked); break;
    }
    call_api_function(Function::set_menu_option, option);
}

} // namespace wyn::editor
