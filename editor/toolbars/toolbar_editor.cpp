/*
 * Opens, sizes and removes the window in which a panel's toolbar is designed, and ties the
 * toolbar's name to the panel. Most steps act on whichever of the two is the edit target, through
 * session.panel, so the target is switched before a definition is read or written. Opening nests a
 * design window in an owner window in a frame, loads the toolbar and ends with the panel as
 * target. The height is kept in session.toolbar_settings and panes alike, and the line at the
 * toolbar's bottom edge has to move with it.
 */
#include "editor/toolbars/toolbar_editor.h"

#include "core/api/call_api_function.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/undo.h"
#include "editor/help/messages.h"
#include "editor/lists/toolbar_splitter.h"
#include "editor/options/panel_options.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "wyn/records/value_tables.h"

#include <optional>

namespace wyn::editor {
namespace {

constexpr int new_toolbar_height = 32;

// The line along the bottom of a toolbar.

RecordBuffer toolbar_line_static() {
    constexpr int width = 10'000;
    constexpr int height = 10;
    RecordBuffer line{static_def::layout};
    line.assign(static_def::text, std::string(1, static_cast<char>(line_char::horizontal)));
    // Rows count from 0, so a toolbar 32 pixels high has its line at row 31. The same record
    // serves to find, delete and set the line, so an existing line is found only while the
    // settings still hold the height it was placed for.
    line.set(static_def::row, session.toolbar_settings.height - 1);
    line.set(static_def::width, width);
    line.set(static_def::height, height);
    line.set(static_def::type, StaticType::line);
    return line;
}

// Answers its MISC-OPTIONS, if it was there.
std::optional<uint8_t> delete_toolbar_line() {
    const RecordBuffer line = toolbar_line_static();
    if (call_api_function(Function::get_static_def, line) != rc::ok) return std::nullopt;
    call_api_function(Function::delete_static, line);
    // The options come from the record that the lookup was given, and let a caller put the line
    // back with the look it had.
    return line[static_def::misc_options];
}

void set_toolbar_line(std::optional<uint8_t> options = std::nullopt) {
    const RecordBuffer line = toolbar_line_static();
    // Options handed over keep the line's former look. Without them the line is three-dimensional
    // only if the toolbar has the standard colour.
    if (options) line.set(static_def::misc_options, *options);
    else line.set(static_def::line_3d, session.toolbar_settings.colr == colr::standard);
    call_api_function(Function::set_static_def, line);
}

// The windows.

void open_toolbar_frame() {
    constexpr int row = 5;
    constexpr int col = 2;
    constexpr int rows = new_toolbar_height / pane_cell_height;
    const RecordBuffer edit_frame = read_window_def(window_name::edit_frame);
    // The panel's frame loses as many rows in height as it moves down, so its bottom edge stays
    // put and the toolbar frame gets the room above.
    edit_frame.add(window_def::height, -rows);
    edit_frame.add(window_def::row, rows);
    set_window_def(edit_frame);

    const int width = edit_frame[window_def::width];
    const RecordBuffer frame = pane_window_def(window_name::toolbar_frame, window_name::screen, row, col, width, rows);
    frame.set(window_def::more_options, edit_frame[window_def::more_options]);
    frame.set(window_def::colr, edit_frame[window_def::colr]);
    frame.set(window_def::bor_type, edit_frame[window_def::bor_type]);
    call_api_function(Function::open_window, frame);
    set_empty_panel(window_name::toolbar_frame);
    display_editor_window();
    // The frame's definition is read again, so the splitter is placed by the window as it was
    // opened.
    open_toolbar_splitter(read_window_def(window_name::toolbar_frame));

    const RecordBuffer owner =
        pane_window_def(window_name::toolbar_owner, window_name::toolbar_frame, 0, 0, width, rows);
    owner.set(window_def::more_options, edit_frame[window_def::more_options]);
    owner.set(window_def::bor_type, WindowBorder::none);
    owner.set(window_def::colr, colr::standard);
    call_api_function(Function::open_window, owner);
    set_empty_panel(window_name::toolbar_owner);
}

void open_toolbar_design_window() {
    const RecordBuffer window =
        pane_window_def(toolbar_edit_window, window_name::toolbar_owner, 0, 0, edit_surface_width, new_toolbar_height);
    window.set(window_def::tot_width, edit_surface_width);
    window.set(window_def::tot_height, 0);
    // Cells of one pixel make the rows and columns in this window pixel positions.
    window.set(window_def::cell_width, 1);
    window.set(window_def::cell_height, 1);
    window.set(window_def::colr, colr::standard);
    window.set(window_def::bor_type, WindowBorder::none);
    window.set(window_def::sbar_sw, ScrollBars::none);
    window.set(window_def::use_3d_effects, session.panel[panel_def::use_3d_effects]);
    call_api_function(Function::open_window, window);
    // The id can be read only once the window is open.
    session.toolbar_window_id = read_window_def(toolbar_edit_window)[window_def::window_id];
    session.toolbar_present = true;
}

// With the toolbar as the edit target.
void set_toolbar_height(int height) {
    // The height does not fall below 1: lowering 32 by 40 gives 1, not -8. Both copies are set
    // together, since the panes and the bottom line each take the height from their own.
    panes.toolbar_height = session.toolbar_settings.height = static_cast<int16_t>(std::max(height, 1));
    // Reading the definition first keeps its other fields as they are when it is written back with
    // the new height.
    read_edit_panel_def();
    session.panel.set(panel_def::height, panes.toolbar_height);
    set_edit_panel_def();

    const RecordBuffer window = read_window_def(toolbar_edit_window);
    window.set(window_def::height, panes.toolbar_height);
    // A total above its height would let a lowered toolbar scroll under the wheel.
    window.set(window_def::tot_height, panes.toolbar_height);
    window.set(window_def::colr, session.toolbar_settings.colr);
    set_window_def(window);
}

void shape_new_toolbar() {
    // design refers to the session's own settings, so set_toolbar_line at the end already sees the
    // height of 32 and puts the line at row 31.
    PanelDesignSettings& design = session.toolbar_settings;
    design.row = design.col = 0;
    design.width = edit_surface_width;
    design.height = new_toolbar_height;
    design.cell_width = design.cell_height = 1;
    design.curs_show = CursorShow::none;

    session.panel.set(panel_def::width, design.width);
    session.panel.set(panel_def::height, design.height);
    session.panel.set(panel_def::cell_width, design.cell_width);
    session.panel.set(panel_def::cell_height, design.cell_height);
    set_edit_panel_def();
    set_toolbar_line();
}

void load_toolbar() {
    // The names come first, since the calls below take the edit target and its window from the
    // session.
    session.edit_target_name = session.toolbar_name;
    session.edit_window_name = toolbar_edit_window;
    focus_edit_window();
    load_edit_panel();
    if (session.toolbar_name == unnamed_toolbar) shape_new_toolbar();
    // This runs for an existing toolbar too, because the design window was opened with the height
    // of a new one.
    set_toolbar_height(session.toolbar_settings.height);
    display_editor_window();
}

// Leaves the panel as the edit target.
void set_toolbar_of_panel(Name toolbar) {
    // The switch has to come first, or the toolbar's name would be written into the toolbar's own
    // definition.
    switch_edit_target(EditTarget::panel, false);
    activate_edit_window();
    read_edit_panel_def();
    session.panel.set(panel_def::toolbar_name, toolbar);
    set_edit_panel_def();
    take_undo_snapshot();
}

} // namespace

void open_toolbar_editor(EditTarget target) {
    if (!session.toolbar_present) {
        const Name named = session.panel[panel_def::toolbar_name];
        // A panel that names no toolbar gets the placeholder name, by which load_toolbar knows
        // that a new one has to be shaped.
        session.toolbar_name = named.given() ? named : unnamed_toolbar;
        open_toolbar_window();
    }
    // open_toolbar_window ends with the panel as target, so the switch is needed even when the
    // toolbar was opened just now.
    if (target == EditTarget::toolbar) switch_edit_target(target, true);
    else activate_edit_window();
    session.converse.set(converse_data::cursor_row, 0);
    session.converse.set(converse_data::cursor_col, 0);
}

void open_toolbar_window() {
    // Each window is opened inside the one before it, so the order is fixed, and load_toolbar
    // needs the design window to exist.
    open_toolbar_frame();
    open_toolbar_design_window();
    resize_frame_by(window_name::toolbar_frame, -1, true);
    load_toolbar();
    layout_editor_panes();
    set_toolbar_of_panel(session.toolbar_name);
}

void close_toolbar_window() {
    if (!session.toolbar_present) return;
    for (const Name window : {window_name::toolbar_frame, window_name::toolbar_splitter})
        if (call_api_function(Function::activate_window, window) == rc::ok) close_editor_window();
    // The height is cleared before the panes are laid out, so that the layout leaves no room for a
    // toolbar.
    panes.toolbar_height = 0;
    session.toolbar_present = false;
    session.toolbar_window_id = 0;
    session.edit_window_name = panel_edit_window;
    focus_edit_window();
    layout_editor_panes();
}

void remove_toolbar() {
    switch_edit_target(EditTarget::panel, true);
    read_edit_panel_def();
    // The name is checked as well as the window, so a toolbar that is named but not shown is still
    // taken off the panel.
    if (!session.toolbar_present && !session.panel[panel_def::toolbar_name].given()) return;
    close_toolbar_window();
    set_toolbar_of_panel(Name{});
    session.edit_cursor_row = session.edit_cursor_col = 0;
}

void resize_toolbar_height(int distance) {
    const TargetSwitch entered = switch_edit_target(EditTarget::toolbar, true);
    if (entered == TargetSwitch::no_toolbar) return;
    focus_edit_window();
    // The old line has to go while the settings hold the old height. Raising 32 by 8 deletes the
    // line at row 31 and sets it again at row 39.
    const std::optional<uint8_t> line_options = delete_toolbar_line();
    set_toolbar_height(session.toolbar_settings.height + distance);
    set_toolbar_line(line_options);
    take_undo_snapshot();

    switch_edit_target(EditTarget::panel, true);
    // Editing goes on where it was: in the toolbar if that was the target on entry, otherwise in
    // the panel.
    if (entered == TargetSwitch::already_there) switch_edit_target(EditTarget::toolbar, true);
}

void toolbar_options_command() {
    if (switch_edit_target(EditTarget::toolbar, true) == TargetSwitch::no_toolbar) {
        show_editor_message("No toolbar present", "Toolbar options", MessageIcon::exclamation);
        return;
    }
    edit_toolbar_options();
    // The old options are dropped on purpose, so the new line follows the colour that the toolbar
    // has after the dialog.
    delete_toolbar_line();
    set_toolbar_line();
}

} // namespace wyn::editor
