// The panel's cursor keys and control keys. A row takes the key that is pressed in it, or the code that is typed.
#include "editor/edited_panel/design_settings.h"
#include "editor/keys/key_lists.h"
#include "editor/keys/key_names.h"
#include "editor/properties/property_list.h"
#include "editor/session/editor_state.h"
#include "editor/value_editors/row_window.h"
#include "editor/value_editors/value_editors.h"
#include "editor/value_editors/value_panels.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

struct CursorKeyRow {
    std::string_view label;
    VarWord slot;
};

constexpr std::array<CursorKeyRow, value_panel::labelled_rows> cursor_key_rows{{
    {"Cursor left", panel_def::left_key},
    {"Cursor right", panel_def::right_key},
    {"Cursor up", panel_def::up_key},
    {"Cursor down", panel_def::down_key},
    {"Tab", panel_def::tab_key},
    {"Backtab", panel_def::backtab_key},
    {"Tab erase", panel_def::tb_erase_key},
    {"Backtab erase", panel_def::bt_erase_key},
    {"Delete", panel_def::delete_key},
    {"Backspace", panel_def::backspac_key},
    {"Erase", panel_def::erase_key},
    {"Insert", panel_def::insert_key},
    {"Home", panel_def::home_key},
    {"End", panel_def::end_key},
    {"First field", panel_def::home_pan_key},
    {"Last field", panel_def::end_pan_key},
    {"Scroll left", panel_def::scrl_lt_key},
    {"Scroll right", panel_def::scrl_rt_key},
    {"Scroll up", panel_def::scrl_up_key},
    {"Scroll down", panel_def::scrl_dn_key},
}};

std::string_view as_stored(std::span<const KeyCode> keys) {
    return {reinterpret_cast<const char*>(keys.data()), keys.size_bytes()};
}

// Converses a list of keys until the user leaves it. `assign` is told each row that gets a key, and shows it.
// Answers whether any did.
template <class Assign>
bool take_keys(RowWindow& list, int cells_in_row, Assign assign) {
    bool assigned = false;
    for (KeyCode pressed = key::none; !ends_row_window(pressed);) {
        pressed = list.input(WaitMode::every_key);
        const int row = list.last_row();
        // The key that ends the typing of a code only moves on.
        const bool is_value = pressed > 0 && !ends_row_window(pressed) && !list.typed();
        if (row < 0 || !(is_value || list.typed())) continue;
        const KeyCode code = is_value ? pressed : key_text_to_code(list.cell((row + 1) * cells_in_row - 1));
        const CurrentWindowScope in_list{list.panel()};
        assign(row, code);
        display_editor_window();
        assigned = true;
    }
    return assigned;
}

bool converse_cursor_keys(const EditedRow& edited, std::span<KeyCode> keys) {
    RowWindow list{edited, value_panel::labelled_list, 2 * value_panel::labelled_rows, value_panel::cell_length};
    const auto assign = [&](int row, KeyCode code) {
        keys[cursor_key_rows.at(as_size(row)).slot.position] = code;
        list.set_cell(2 * row + 1, key_code_to_text(code));
    };
    for (int row = 0; const auto& [label, slot] : cursor_key_rows) {
        list.set_cell(2 * row, label);
        assign(row++, keys[slot.position]);
    }
    fit_dialog_to_window(value_panel::labelled_list);
    set_dialog_repeat_rows(value_panel::labelled_rows);
    list.show(2);
    return take_keys(list, 2, assign);
}

// Keys beyond those that the list has room for stay as they are.
bool converse_control_keys(const EditedRow& edited, std::vector<KeyCode>& keys) {
    RowWindow list{edited, value_panel::plain_list, value_panel::plain_rows, value_panel::cell_length};
    const auto add_empty_row = [&] {
        keys.push_back(key::none);
        set_dialog_repeat_rows(std::min(static_cast<int>(keys.size()), value_panel::plain_rows));
    };
    for (int row = 0; const KeyCode code : keys) list.set_cell(row++, key_code_to_text(code));
    layout_property_subpanel(list.size());
    add_empty_row();
    list.show(1);
    return take_keys(list, 1, [&](int row, KeyCode code) {
        keys.at(as_size(row)) = code;
        list.set_cell(row, code != key::none ? key_code_to_text(code) : "");
        if (keys.back() != key::none) add_empty_row();
    });
}

} // namespace

void edit_cursor_key_list(const EditedRow& edited) {
    auto keys = session.design_settings().curs_keys;
    const bool changed = converse_cursor_keys(edited, keys);
    report_property_changed(changed);
    if (!changed) return;
    apply_panel_design_settings();
    store_property_item(edited.row, as_stored(keys));
    capture_panel_design_settings();
    reset_panel_editing_defaults();
}

void edit_control_key_list(const EditedRow& edited) {
    std::vector<KeyCode> keys = control_keys_of(session.panel);
    const bool changed = converse_control_keys(edited, keys);
    report_property_changed(changed);
    if (!changed) return;
    std::erase(keys, key::none);
    store_property_item(edited.row, as_stored(keys));
}

} // namespace wyn::editor
