/*
 * Opens a subpanel beside a property row, lays equal cells over its field data and passes keys
 * through `session.converse`. A caller fills the cells, calls `show` to display them and set the
 * starting field, then calls `input` until it has what it needs. `input` clears CHG-SW and gathers
 * it in `changed_`, so `report_property_changed` has to come after the last input.
 */
#include "editor/value_editors/row_window.h"

#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {

RowWindow::RowWindow(const EditedRow& edited, Name panel, int cell_count, int cell_length)
    : panel_{panel}, cell_length_{as_size(cell_length)},
      data_(as_size(cell_count) * cell_length_, ' '), size_{open_property_subpanel(edited, panel)} {
    // What the user types is later read from `data_`, so the string must keep its place and size
    // while the window is open.
    call_api_function(Function::set_panel_fields, data_.data());
}

RowWindow::~RowWindow() { close_property_subpanel(panel_); }

void RowWindow::stretch_field(int id, int margin) const {
    constexpr int tenths_per_cell = 10;
    // The width is in tenths: a window of 30 cells with a margin of 2 gives 280. One cell is the
    // least.
    reshape_dialog_field(id, {{field_def::width, std::max(size_.width - margin, 1) * tenths_per_cell}});
}

std::string_view RowWindow::cell(int index) const {
    return trimmed(slice(data_, static_cast<size_t>(index) * cell_length_, cell_length_));
}

void RowWindow::set_cell(int index, std::string_view text) {
    copy_padded(slice(as_writable_bytes(data_), static_cast<size_t>(index) * cell_length_, cell_length_), text);
}

void RowWindow::show(int field_id, int row) const {
    display_editor_window();
    session.converse.set(converse_data::next_fld_id, field_id);
    // Rows count from 0 here, occurrences from 1.
    session.converse.set(converse_data::next_occurs, row + 1);
}

KeyCode RowWindow::input(WaitMode wait) {
    session.converse.set(converse_data::next_panel, panel_);
    session.converse.set(converse_data::chg_sw, YesNo::unset);
    session.converse.set(converse_data::wait_sw, wait);
    const KeyCode pressed = get_editor_input();
    // Put back so that the next window does not inherit this way of waiting.
    session.converse.set(converse_data::wait_sw, WaitMode::standard);
    changed_ = changed_ || session.converse[converse_data::chg_sw] == YesNo::yes;
    return pressed;
}

// An occurrence of 0 gives -1, which is no row.
int RowWindow::last_row() const { return session.converse[converse_data::last_occurs] - 1; }

bool ends_row_window(KeyCode pressed) {
    return pressed == key::enter || pressed == key::escape || pressed == key::switch_window;
}

void report_property_changed(bool changed) {
    session.converse.set(converse_data::chg_sw, changed ? YesNo::yes : YesNo::unset);
}

} // namespace wyn::editor
