#include "editor/windows/panes.h"

#include "core/api/call_api_function.h"
#include "core/display/panel_area.h"
#include "core/panels/current.h"
#include "editor/properties/list_dialogs.h"
#include "editor/session/call_block.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/main_window.h"
#include "wyn/tree_view.h"

#include <optional>

namespace wyn::editor {
namespace {

constexpr int narrowest_column = 50;
constexpr int lowest_pane = 5;
// A window cannot be empty: a pane without room keeps this size, out of sight.
constexpr int collapsed_size = 50;

int size_or_collapsed(int size) { return size > 0 ? size : collapsed_size; }
int place_or_collapsed(int place, int size) { return size > 0 ? place : -collapsed_size; }

int column_start() { return panes.width - panes.property_column_width - 2; }
int property_row() { return panes.screen_height() - panes.property_pane_height - 1; }
int tree_height() { return property_row() - header_rows - 1; }

void open_splitter(const RecordBuffer& window, WindowBorder kind) {
    window.set(window_def::bor_type, kind);
    window.set(window_def::colr, pane_colour);
    window.set(window_def::tot_width, window[window_def::width]);
    window.set(window_def::tot_height, window[window_def::height]);
    call_api_function(Function::open_window, window);
    set_empty_panel(window[window_def::name]);
    display_editor_window();
}

void open_side_pane(Name frame, Name content, int row, int height) {
    const int width = size_or_collapsed(panes.property_column_width) + 1;
    const RecordBuffer outer =
        pane_window_def(frame, window_name::screen, row, column_start(), width, size_or_collapsed(height));
    outer.set(window_def::size_children_to_fit, true);
    outer.set(window_def::clip_children, true);
    call_api_function(Function::open_window, outer);

    const RecordBuffer inner = pane_window_def(content, frame, 0, 0, width, size_or_collapsed(height));
    inner.set(window_def::bor_type, WindowBorder::none);
    // The library cannot draw the tree control again after painting over it.
    inner.set(window_def::clip_children, content == window_name::tree);
    call_api_function(Function::open_window, inner);
    call_api_function(Function::read_panel, content);
    // The panel decides on the cells, and the frame on the size.
    const RecordBuffer opened = read_window_def(content);
    opened.set(window_def::cell_width, current.panel[panel_def::cell_width]);
    opened.set(window_def::cell_height, current.panel[panel_def::cell_height]);
    set_window_def(opened);
    resize_frame_by(frame, -1);
}

void open_tree_pane() {
    open_side_pane(window_name::tree_frame, window_name::tree, header_rows, tree_height());
    fit_tree_to_window(window_name::tree);
}

void open_pane_splitter() {
    open_splitter(pane_window_def(window_name::pane_splitter, window_name::screen, property_row() - 1, column_start(),
                                  size_or_collapsed(panes.property_column_width), 1),
                  WindowBorder::horizontal_splitter);
}

// What a layout changes of a pane; the rest stays as the pane has it.
struct Place {
    std::optional<int> row = std::nullopt;
    std::optional<int> col = std::nullopt;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;
    bool nothing_to_scroll = false; // the total size follows the size
};

void move_pane(Name pane, const Place& place) {
    const RecordBuffer window = read_window_def(pane);
    if (place.row) window.set(window_def::row, *place.row);
    if (place.col) window.set(window_def::col, *place.col);
    if (place.width) window.set(window_def::width, size_or_collapsed(*place.width));
    if (place.height) window.set(window_def::height, size_or_collapsed(*place.height));
    if (place.nothing_to_scroll) {
        window.set(window_def::tot_width, window[window_def::width]);
        window.set(window_def::tot_height, window[window_def::height]);
    }
    set_window_def(window);
}

void keep_panes_inside_window() {
    int& width = panes.property_column_width;
    if (panes.width - 2 < width) width = panes.width - 2 < narrowest_column ? 0 : panes.width - 2;
    int& height = panes.property_pane_height;
    const int highest = panes.screen_height() - header_rows;
    if (highest - 4 < height) height = highest < lowest_pane ? 0 : highest;
}

// Answers the rows that it takes.
int layout_toolbar_area() {
    if (session.toolbar_window_id == 0) return 0;
    const int rows = panes.toolbar_height / pane_cell_height;
    const int width = column_start() - 4;
    move_pane(window_name::toolbar_frame, {.row = place_or_collapsed(header_rows, rows - 1),
                                           .col = place_or_collapsed(2, width),
                                           .width = width,
                                           .height = rows - 1});
    move_pane(window_name::toolbar_splitter, {.row = header_rows + rows - 1, .width = width});
    return rows;
}

void layout_edit_area(int top) {
    const int width = column_start() - 3;
    move_pane(
        window_name::edit_frame,
        {.row = top, .col = place_or_collapsed(1, width), .width = width, .height = panes.screen_height() - top - 1});
}

void layout_property_column() {
    const int col = column_start();
    const int width = panes.property_column_width;
    move_pane(window_name::column_splitter, {.col = col - 2, .height = panes.screen_height()});
    move_pane(window_name::tree_frame, {.row = place_or_collapsed(header_rows, tree_height()),
                                        .col = col,
                                        .width = width,
                                        .height = tree_height(),
                                        .nothing_to_scroll = true});
    fit_tree_to_window(window_name::tree);
    move_pane(window_name::pane_splitter, {.row = property_row() - 1, .col = col, .width = width});
    move_pane(window_name::property_frame, {.row = property_row(),
                                            .col = col,
                                            .width = width,
                                            .height = panes.property_pane_height,
                                            .nothing_to_scroll = true});
    if (!notify_item_change()) fit_dialog_to_window(window_name::properties);
}

} // namespace

RecordBuffer pane_window_def(Name window, Name owner, int row, int col, int width, int height) {
    RecordBuffer definition = new_window_def(window);
    if (owner.given()) definition.set(window_def::ownr_id, read_window_def(owner)[window_def::window_id]);
    definition.set(window_def::row, row);
    definition.set(window_def::col, col);
    definition.set(window_def::width, width);
    definition.set(window_def::height, height);
    definition.set(window_def::cell_width, pane_cell_width);
    definition.set(window_def::cell_height, pane_cell_height);
    definition.set(window_def::sbar_sw, ScrollBars::none);
    return definition;
}

void resize_frame_by(Name frame, int columns, bool total_follows) {
    const RecordBuffer window = read_window_def(frame);
    window.add(window_def::width, columns);
    if (total_follows) window.set(window_def::tot_width, window[window_def::width]);
    set_window_def(window);
}

void open_splitter_windows() {
    open_splitter(pane_window_def(window_name::column_splitter, window_name::screen, 0, column_start() - 2, 2,
                                  panes.screen_height()),
                  WindowBorder::vertical_splitter);
}

void open_property_panes() {
    if (panes.property_pane_height == 0) panes.property_pane_height = panes.screen_height() / 2;
    open_tree_pane();
    open_pane_splitter();
    open_side_pane(window_name::property_frame, window_name::properties, property_row(), panes.property_pane_height);
    fit_dialog_to_window(window_name::properties);
    display_editor_window();
}

void layout_editor_panes() {
    const CurrentWindowScope former;
    const RecordBuffer main = read_window_def(window_name::main);
    panes.width = main[window_def::width];
    panes.height = main[window_def::height];
    if (main[window_def::hide_sw] == ShowState::minimised) return;

    // The panes follow the window, so neither it nor the screen window has anything to scroll: a total size left
    // from a larger window would let the wheel move the panes over the toolbar.
    if (main[window_def::tot_width] != panes.width || main[window_def::tot_height] != panes.height) {
        main.set(window_def::tot_width, panes.width);
        main.set(window_def::tot_height, panes.height);
        set_window_def(main);
    }
    move_pane(window_name::screen, {.width = panes.width, .height = panes.screen_height(), .nothing_to_scroll = true});
    keep_panes_inside_window();
    layout_edit_area(header_rows + layout_toolbar_area());
    layout_property_column();
    place_pane_headers();
}

bool wait_for_splitter() {
    const RecordBuffer& input = session.converse;
    clear_converse_switches();
    input.set(converse_data::next_fld_id, 0);
    input.set(converse_data::switch_sw, SwitchMode::report);
    input.set(converse_data::mouse_sw, MouseMode::clicks);
    input.set(converse_data::wait_sw, WaitMode::every_key);
    return get_editor_input() != key::switch_window;
}

void finish_splitter_drag() {
    layout_editor_panes();
    activate_edit_window();
}

void drag_column_splitter() {
    if (!wait_for_splitter()) return;
    const int widest = panes.width - 2;
    const int width = widest - session.converse[converse_data::cursor_col];
    panes.property_column_width = width < narrowest_column ? 0 : width >= widest - narrowest_column ? widest : width;
    finish_splitter_drag();
}

void drag_pane_splitter() {
    if (!wait_for_splitter()) return;
    const int height = panes.screen_height() - session.converse[converse_data::cursor_row] - 1;
    panes.property_pane_height = height < lowest_pane ? 0 : height; // the layout bounds it from above
    finish_splitter_drag();
}

void fit_tree_to_window(Name window) {
    const CurrentWindowScope scope{window};
    const RecordBuffer size = read_window_def(window);
    const Field control = current.panel.field(tree_protocol::field_id);
    if (!control) return;
    DefinitionCopy copy{control.place()};
    const RecordView field = copy.view();
    field.set(field_def::width, size[window_def::width] * tenths_per_cell);
    field.set(field_def::height, size[window_def::height] * tenths_per_cell);
    field.set(field_def::no_delete_on_resize, true);
    call_api_function(Function::set_field_def, field.address());
    display_editor_window();
}

} // namespace wyn::editor
