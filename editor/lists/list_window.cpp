/*
 * Shows rows of text in a property subpanel and turns the user's keys into requests to choose, to
 * open a popup menu or to leave. The caller fills the list and then calls input() in a loop; the
 * row kept between rounds is also the one a popup option is for. A choice takes effect once
 * report_choice writes it into the property's row.
 */
#include "editor/lists/list_window.h"

#include "core/api/call_api_function.h"
#include "editor/properties/property_list.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "wyn/records/menu_option.h"

namespace wyn::editor {
namespace {

constexpr int list_field_id = 1;

// At the cell of the last input in the current window.
bool open_popup_window() {
    // Read before the popup opens, since afterwards the current window is the popup.
    const RecordBuffer list = read_window_def();
    RecordBuffer popup = new_window_def();
    popup.set(window_def::panel_name, value_panel::popup);
    popup.set(window_def::ownr_id, list[window_def::window_id]);
    popup.set(window_def::hide_sw, ShowState::popup_menu);
    if (call_api_function(Function::open_window, popup) != rc::ok) return false;

    popup = read_window_def();
    const RecordBuffer& input = session.converse;
    // The input's position counts in the list's cells, the popup's in pane cells. If list cells
    // were 24 high and pane cells 16, row 4 would become 4 * 24 / 16 = 6; dividing first would
    // round it to 4.
    popup.set(window_def::row, input[converse_data::last_row] * list[window_def::cell_height] / pane_cell_height);
    popup.set(window_def::col, input[converse_data::last_col] * list[window_def::cell_width] / pane_cell_width);
    set_window_def(popup);
    return true;
}

void grey_popup_option(PopupOption which) {
    const RecordBuffer option{menu_option::layout};
    option.set(menu_option::id, static_cast<int>(which));
    // The option is read first so that writing it back changes only its state.
    call_api_function(Function::get_menu_option, option);
    option.set(menu_option::state, MenuOptionState::greyed);
    call_api_function(Function::set_menu_option, option);
}

} // namespace

ListWindow::ListWindow(const EditedRow& edited)
    : window_{edited, value_panel::resources, value_panel::resource_rows, value_panel::resource_row_length} {
    layout_property_subpanel(window_.size());
}

void ListWindow::fill(const std::vector<std::string>& rows, int cursor_row) {
    row_count_ = std::min(static_cast<int>(rows.size()), value_panel::resource_rows);
    // With 3 rows, a cursor row of 5 becomes 2. An empty list would give -1, so callers pass at
    // least one row.
    row_ = std::min(cursor_row, row_count_ - 1);
    for (int row = 0; row < value_panel::resource_rows; ++row)
        window_.set_cell(row, row < row_count_ ? std::string_view{rows[row]} : "");
    call_api_function(Function::activate_internal, window_.panel());
    set_dialog_repeat_rows(row_count_);
}

ListWindow::Request ListWindow::input() {
    call_api_function(Function::activate_window, window_.panel());
    window_.show(list_field_id, row_);
    session.converse.set(converse_data::mouse_sw, MouseMode::right_clicks);
    const KeyCode pressed = window_.input();
    session.converse.set(converse_data::mouse_sw, MouseMode::none);
    // Cleared in each round, so that leaving the list reports no change; report_choice sets it
    // afterwards.
    report_property_changed(false);

    // An input outside the filled rows leaves the cursor where it was.
    if (window_.last_row() >= 0 && window_.last_row() < row_count_) row_ = window_.last_row();
    if (pressed == key::click_right || pressed == key::f2) return Request::popup;
    return pressed == key::select || pressed == key::enter ? Request::choose : Request::leave;
}

std::optional<PopupOption> ListWindow::show_list_popup_menu(PopupOffer offer) {
    if (!open_popup_window()) return PopupOption::none;
    if (!offer.change) grey_popup_option(PopupOption::change);
    if (!offer.remove) grey_popup_option(PopupOption::remove);
    if (!offer.preview) grey_popup_option(PopupOption::preview);
    display_editor_window();
    session.converse.set(converse_data::next_panel, value_panel::popup);
    const KeyCode pressed = get_editor_input();
    const Name next_panel = session.converse[converse_data::next_panel];
    close_property_subpanel(value_panel::popup);

    if (pressed == key::menu) return PopupOption{session.converse[converse_data::menu_id]};
    // Going to a panel whose name begins with "$pr" just closes the popup; going elsewhere ends
    // the list.
    if (pressed == key::switch_window && !next_panel.text().starts_with("$pr")) return std::nullopt;
    return PopupOption::none;
}

void report_choice(const EditedRow& edited, std::string_view value) {
    set_property_value(edited.row, value);
    report_property_changed(true);
}

} // namespace wyn::editor
