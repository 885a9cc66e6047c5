/*
 * Holds two cursors, the editor's own cell for commands and the one in the converse record, and
 * waits for input in the design windows. Each wait fills in the converse switches and starts at
 * the converse cursor, where the resulting position is read back. A command takes its cell either
 * from a click or from the editor's cursor, and that cell then becomes the editor's cursor.
 */
#include "editor/items/edit_cursor.h"

#include "core/api/call_api_function.h"
#include "core/window_table/window_hooks.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/items/current_item.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

KeyCode take_pointing_input() { return take_panel_input({.capture = CaptureMode::fixed, .size_sw = YesNo::unset}); }

} // namespace

PanelCell edit_cursor() { return {session.edit_cursor_row, session.edit_cursor_col}; }

void set_edit_cursor(PanelCell cell) {
    session.edit_cursor_row = cell.row;
    session.edit_cursor_col = cell.col;
}

PanelCell converse_cursor() {
    return {session.converse[converse_data::cursor_row], session.converse[converse_data::cursor_col]};
}

void set_converse_cursor(PanelCell cell) {
    session.converse.set(converse_data::cursor_row, cell.row);
    session.converse.set(converse_data::cursor_col, cell.col);
}

KeyCode take_panel_input(const PanelInput& input) {
    const RecordBuffer& record = session.converse;
    // These switches are written for every wait, so none carries over from an earlier one. The
    // const reference does not protect the record: set changes the session's converse data.
    record.set(converse_data::row_col_sw, row_col::start_at_cursor);
    record.set(converse_data::switch_sw, SwitchMode::report);
    record.set(converse_data::size_sw, input.size_sw);
    record.set(converse_data::mouse_sw, input.mouse);
    record.set(converse_data::capture_sw, input.capture);
    record.set(converse_data::curs_sw, input.cursor);
    record.set(converse_data::wait_sw, WaitMode::every_key);
    adjust_capture_switch();
    return get_editor_input();
}

std::optional<PanelCell> pick_edit_position() {
    activate_edit_window();
    const RecordBuffer window = read_window_def(session.edit_window_name);
    // The wait starts from the converse cursor, so that is first put at the window's scroll
    // displacement instead of wherever the last input left it.
    set_converse_cursor({window[window_def::vert_disp], window[window_def::hor_disp]});

    show_pointer(MouseShape::locate);
    KeyCode code = take_pointing_input();
    if (code == key::switch_window) {
        // The click was in the other design window, which reports it next.
        const bool in_toolbar = edit_target_kind(session.converse[converse_data::next_panel]) == EditTarget::toolbar;
        // The target must change before the second wait, so that the wait takes place in the
        // window that was clicked. Only one switch is followed; a second one ends as no pick.
        switch_edit_target(in_toolbar ? EditTarget::toolbar : EditTarget::panel, false);
        code = take_pointing_input();
    }
    show_pointer(MouseShape::arrow);

    const PanelCell clicked = converse_cursor();
    // Only a click in a design window is a place in the edited panel.
    const bool picked =
        code == key::mouse && edit_target_kind(session.converse[converse_data::next_panel]) != EditTarget::none;
    // A fixed capture would keep the mouse from the rest of the editor.
    release_mouse_capture();
    return picked ? std::optional{clicked} : std::nullopt;
}

std::optional<PanelCell> command_position(Placement placement) {
    std::optional<PanelCell> cell = placement == Placement::by_click ? pick_edit_position() : edit_cursor();
    // A negative row or column counts as no position, whether it came from a click or from the
    // stored cursor.
    if (cell && (cell->row < 0 || cell->col < 0)) cell.reset();
    set_edit_cursor(cell.value_or(PanelCell{}));
    return cell;
}

} // namespace wyn::editor
