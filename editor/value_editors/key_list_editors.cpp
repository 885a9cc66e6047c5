// The panel's cursor keys and control keys. A row takes the key that is pressed in it, or the code that is typed.
#include "core/text/text.h"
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

// The rows of a list that show keys, each in its last cell.
class KeyRows {
public:
    KeyRows(RowWindow& window, int cells_in_row) : window_{window}, cells_in_row_{cells_in_row} {}

    const std::vector<KeyCode>& keys() const { return keys_; }
    bool changed() const { return changed_; }
    int count() const { return static_cast<int>(keys_.size()); }

    void add(KeyCode code) {
        keys_.push_back(code);
        window_.set_cell(cell_of(count() - 1), text_of(code));
    }

    // False when the user has left the list.
    bool take_input() {
        const KeyCode pressed = window_.input(WaitMode::every_key);
        const int last_row = window_.last_row();
        // Whatever key is pressed in a row is that row's key, also over a code typed there just before.
        if (pressed > 0 && !ends_row_window(pressed) && last_row >= 0 && last_row < count()) assign(last_row, pressed);
        // A click moves to another row without ending the input, so a code may have been typed in any row.
        for (int row = 0; row < std::min(count(), value_panel::plain_rows); ++row)
            if (was_typed(row)) assign(row, key_text_to_code(window_.cell(cell_of(row))));
        return !ends_row_window(pressed);
    }

private:
    static std::string text_of(KeyCode code) { return code != key::none ? key_code_to_text(code) : ""; }
    int cell_of(int row) const { return (row + 1) * cells_in_row_ - 1; }
    bool was_typed(int row) const { return window_.cell(cell_of(row)) != trimmed(text_of(keys_[row])); }

    void assign(int row, KeyCode code) {
        keys_[row] = code;
        window_.set_cell(cell_of(row), text_of(code));
        changed_ = true;
    }

    RowWindow& window_;
    int cells_in_row_;
    std::vector<KeyCode> keys_;
    bool changed_ = false;
};

// These two answer whether a key was changed.
bool converse_cursor_keys(const EditedRow& edited, CursorKeys& keys) {
    RowWindow list{edited, value_panel::labelled_list, 2 * value_panel::labelled_rows, value_panel::cell_length};
    KeyRows rows{list, 2};
    for (const auto& [label, slot] : cursor_key_rows) {
        list.set_cell(2 * rows.count(), label);
        rows.add(keys[slot.position]);
    }
    fit_dialog_to_window(value_panel::labelled_list);
    set_dialog_repeat_rows(rows.count());
    list.show(2);
    while (rows.take_input()) display_editor_window();

    for (int row = 0; row < rows.count(); ++row) keys[cursor_key_rows[row].slot.position] = rows.keys()[row];
    return rows.changed();
}

// Keys beyond those that the list has room for stay as they are.
bool converse_control_keys(const EditedRow& edited, std::vector<KeyCode>& keys) {
    RowWindow list{edited, value_panel::plain_list, value_panel::plain_rows, value_panel::cell_length};
    KeyRows rows{list, 1};
    const auto add_empty_row = [&] {
        rows.add(key::none);
        set_dialog_repeat_rows(std::min(rows.count(), value_panel::plain_rows));
    };
    for (const KeyCode code : keys) rows.add(code);
    layout_property_subpanel(list.size());
    add_empty_row();
    list.show(1);
    while (rows.take_input()) {
        if (rows.keys().back() != key::none) add_empty_row();
        display_editor_window();
    }
    keys = rows.keys();
    return rows.changed();
}

} // namespace

void edit_cursor_key_list(const EditedRow& edited) {
    CursorKeys keys = session.design_settings().curs_keys;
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
