/*
 * Edits the value of one grid row. handle_property_grid finds the row from the cursor position,
 * treatment_of chooses between the cell itself, a captured key, an entry field laid over the value
 * and a button beside it, and return_to_grid settles what the closing key still has to do. The
 * laid-over field exists only during the edit. Input and results pass through `session.converse`,
 * where further input can overwrite the key and the change switch, so functions that read more
 * input note an earlier change first and report it again.
 */
#include "editor/properties/row_editing.h"

#include "core/api/call_api_function.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/help/context_help.h"
#include "editor/input/key_queue.h"
#include "editor/items/definitions.h"
#include "editor/lists/resource_lists.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/hosted_properties.h"
#include "editor/properties/image_value.h"
#include "editor/properties/property_values.h"
#include "editor/properties/row_editors.h"
#include "editor/value_editors/row_window.h"
#include "editor/value_editors/value_editors.h"
#include "editor/windows/editor_windows.h"
#include "fields/format/field_format.h"
#include "fields/records/field_selection.h"
#include "wyn/records/value_tables.h"

namespace wyn::editor {
namespace {

namespace input = converse_data;

// With `cell` the grid itself takes the typing and nothing is read here; the other three converse
// with the user before handle_property_grid returns.
enum class InPlace { cell, key_press, entry_field, button };
using RowEditor = void (*)(const EditedRow&);

struct RowTreatment {
    InPlace in_place = InPlace::cell;
    RowEditor editor = nullptr; // behind the button
};

// The same item holds different things for different controls. Null means that no editor fits, and
// treatment_of then falls back on the entry field or the cell.
RowEditor editor_of_initial_value(const RecordBuffer& field) {
    switch (field[field_def::ctrl_type]) {
    case ControlKind::image: return edit_activex_properties;
    case ControlKind::list_box:
    case ControlKind::combo_box: return edit_list_items_text;
    case ControlKind::push_button: return field[field_def::multi_line_button] ? edit_long_text_property : nullptr;
    default: return entry_field_kind(field) == EntryKind::multi_line ? edit_long_text_property : nullptr;
    }
}

// Some texts have an editor, depending on the item.
RowEditor editor_of_text(const PropertyRow& row) {
    if (property_grid.item_kind == item::panel) {
        if (row.item == panel_def::menu_name) return choose_menu_for_panel;
        if (row.item == panel_def::toolbar_name) return choose_toolbar_for_panel;
    } else if (property_grid.item_kind > 0) {
        // A kind above 0 stands for a single field, as text_for_editing hands it to select_field.
        // A selected block, with its negative kind, does not get these editors.
        if (row.item == field_def::initial_val) return editor_of_initial_value(session.field);
        if (row.item == field_def::user_data && session.panel[panel_def::program_info_in_field_data])
            return edit_tilde_list;
    }
    return nullptr;
}

// The form is asked first, so the forms named here do not depend on has_editor. For the others
// that flag opens the list of choices, and without it the item itself may still have an editor.
RowEditor editor_of(const PropertyRow& row) {
    const StaticType static_type = session.static_text[static_def::type];
    switch (row.form) {
    case PropertyForm::number_list:
        return row.item == panel_def::curs_keys ? edit_cursor_key_list : edit_control_key_list;
    case PropertyForm::font: return choose_font_for_property;
    case PropertyForm::colour: return choose_colour_for_property;
    case PropertyForm::discrete_values: return edit_discrete_values;
    case PropertyForm::range: return edit_value_range;
    case PropertyForm::repeat_values: return edit_repeat_values;
    case PropertyForm::static_text:
        if (static_type == StaticType::line) return choose_property_value;
        return static_type == StaticType::multi_line ? edit_long_text_property : nullptr;
    default: return row.has_editor ? choose_property_value : editor_of_text(row);
    }
}

RowTreatment treatment_of(int index) {
    // Rows outside the table belong to a hosted control. They are described by hosted_kinds and
    // have to be settled before property_row is asked.
    if (!property_grid.is_table_row(index)) {
        const HostedKind kind = property_grid.hosted_kinds.at(index);
        // Comes before the test for protection, so that a long protected text can still be opened
        // and read; entry_over_value then protects the field against typing.
        if (uses_text_buffer(kind) && kind != HostedKind::font) return {InPlace::entry_field};
        return property_grid.is_protected(index) ? RowTreatment{} : RowTreatment{InPlace::button, choose_hosted_value};
    }
    const PropertyRow& row = property_row(index);
    // A protected table row stays a plain cell, whatever editor its form would have.
    if (property_grid.is_protected(index)) return {};
    if (row.form == PropertyForm::key_number) return {InPlace::key_press};
    if (const RowEditor editor = editor_of(row)) return {InPlace::button, editor};
    return {row.is_free_text ? InPlace::entry_field : InPlace::cell};
}

// The text that the entry field starts with. For a block it is empty, as there is no one present
// value; for a file it is the bare name, without the indicator and length stored in front of it.
std::string text_for_editing(int index) {
    const PropertyRow& row = property_row(index);
    if (property_grid.item_kind == several_items) return {};
    if (row.form == PropertyForm::file_name) return std::string{repeat_file_name(session.repeat)};

    // Copied, because the located item lasts only until the record is changed.
    std::string stored{locate_property_item(index)};
    const bool is_de_edited = property_grid.item_kind > 0 && row.item == field_def::initial_val &&
                              entry_field_kind(session.field) == EntryKind::single_line &&
                              stored.size() <= longest_formatted_value;
    if (!is_de_edited) return stored;
    // Formatting works on the selected field, which is in the edited panel and not in the property
    // window. If it cannot be selected, the stored text is used as it is.
    const CurrentWindowScope edit_window{session.edit_window_name};
    return select_field(property_grid.item_kind) ? format_field_for_display(stored, ValueForm::work) : stored;
}

RecordBuffer in_place_field(ControlKind kind, int screen_row, int col, int width) {
    constexpr int height = 18;
    RecordBuffer field = empty_definition(field_def::layout);
    field.set(field_def::id, grid_panel::editor_field);
    field.set(field_def::ctrl_type, kind);
    // A grid row is two cells high, so the fourth visible row, counted as 3, starts at cell 6.
    field.set(field_def::row, screen_row * grid_panel::row_cells);
    field.set(field_def::col, col);
    // Widths are stored in tenths of a cell: 8 cells become 80.
    field.set(field_def::width, width * 10);
    field.set(field_def::height, height);
    // Or a click on another row would take the cursor there unnoticed.
    field.set(field_def::prog_ctrl, ProgramControl::on_exit);
    return field;
}

// Places the entry over the right half of the list: with a list 60 cells wide it starts at column
// 26 and is 25 wide.
RecordBuffer entry_over_value(const EditedRow& edited, int list_width) {
    constexpr int length = 500;
    RecordBuffer field = in_place_field(ControlKind::entry, edited.screen_row, list_width / 2 - 4, list_width / 2 - 5);
    field.set(field_def::max_len, length);
    field.set(field_def::prog_len, length);
    // The field's data is the grid's text buffer itself, so it shows what was put there before,
    // and the typed text is already in place for the apply step.
    field.set(field_def::prog_off, PropertyGrid::text_buffer.offset);
    field.set(field_def::colr, colr::button);
    field.set(field_def::cur_colr, colr::window);
    if (property_grid.is_protected(edited.row)) field.set(field_def::output, Protection::protect);
    return field;
}

RecordBuffer button_beside_value(const EditedRow& edited, int list_width) {
    RecordBuffer field = in_place_field(ControlKind::image, edited.screen_row, list_width - 17, 8);
    field.set(field_def::type, FieldType::bitmap_push_button);
    field.set(field_def::curs_skip, Usage::windowed);
    field.set(field_def::curs_show, CursorShow::none);
    field.set(field_def::dynamic_icon_mods, true);
    field.set(field_def::bor_type, Border::button_dynamic);
    // A click on the button arrives as Enter, so mouse and keyboard open the row's editor by the
    // same path.
    field.set(field_def::help_key, key::enter);
    ImageValue picture{field};
    picture.name = grid_panel::arrow_picture;
    picture.text = "1/10"; // the first of the strip's pictures, ten pixels wide
    field.assign(field_def::initial_val, picture.joined());
    return field;
}

// Lies in the property panel while this lives.
class InPlaceField {
public:
    // Defines the field in the current panel, so the property window has to be current at this
    // point.
    explicit InPlaceField(RecordBuffer definition) : definition_{std::move(definition)} {
        call_api_function(Function::set_field_def, definition_);
        display_editor_window();
    }
    // A row editor may have left another window current, so the property window is chosen again;
    // the deletion would otherwise look for the field in the wrong panel.
    ~InPlaceField() {
        const CurrentWindowScope grid_window{window_name::properties};
        call_api_function(Function::delete_field, definition_);
    }
    // A copy would delete the same field a second time.
    InPlaceField(const InPlaceField&) = delete;
    InPlaceField& operator=(const InPlaceField&) = delete;

private:
    RecordBuffer definition_;
};

KeyCode last_key() { return session.converse[input::key]; }

// The code ctrl_field only says that the real key is in another member, so a test for a particular
// key has to come through here.
KeyCode key_that_was_pressed() {
    return last_key() == key::ctrl_field ? session.converse[input::ctrl_field_key] : last_key();
}

bool is_changed() { return session.converse[input::chg_sw] == YesNo::yes; }

bool is_among(KeyCode code, std::initializer_list<KeyCode> keys) { return std::ranges::count(keys, code) > 0; }

// The keys that move to another row are among them, since the in-place field must be gone before
// the grid moves; return_to_grid queues them again.
bool ends_every_edit(KeyCode code) {
    return is_among(code, {key::enter, key::escape, key::switch_window, key::mouse, key::scroll_click, key::up,
                           key::down, key::pgup, key::pgdn});
}

// Returns at every key instead of only at those that normally end the input. The standard mode is
// put back for later input, and a change from before is reported again, as the new input may have
// cleared the switch.
KeyCode take_one_key(int field_id) {
    const bool was_changed = is_changed();
    session.converse.set(input::next_fld_id, field_id);
    session.converse.set(input::wait_sw, WaitMode::every_key);
    const KeyCode pressed = get_editor_input();
    session.converse.set(input::wait_sw, WaitMode::standard);
    if (was_changed) report_property_changed(true);
    return pressed;
}

void converse_in_place_field() {
    for (;;) {
        take_one_key(grid_panel::editor_field);
        const KeyCode pressed = key_that_was_pressed();
        // Stores the real key in place of ctrl_field, so that last_key() gives it to the code that
        // runs after the edit.
        session.converse.set(input::key, pressed);
        if (ends_every_edit(pressed) || pressed == key::f2 || pressed == key::f3) return;
        if (pressed == key::f1) show_context_help(menu_id::property_help, property_grid.item_kind);
    }
}

// The next key pressed becomes the value. Codes up to key::none are passed over, and a key that
// ends every edit leaves the old value, so Enter or Escape cannot be captured.
void capture_key(int row) {
    KeyCode pressed = key::none;
    while (pressed <= key::none && pressed != key::ctrl_field && !ends_every_edit(pressed))
        pressed = take_one_key(grid_panel::value_field);
    if (pressed == key::ctrl_field || ends_every_edit(pressed)) return;
    set_property_value(row, format_number(pressed));
    display_editor_window();
    report_property_changed(true);
    // The key was data here. Left in place, a captured F3 would be queued by return_to_grid and
    // then carried out as a command.
    session.converse.set(input::key, key::none);
}

void run_row_editor(RowEditor editor, const EditedRow& edited) {
    editor(edited);
    // Among several items there is no present value, so whatever is chosen counts.
    const bool has_choice = !trimmed(property_value(edited.row)).empty() || editor != choose_property_value;
    if (property_grid.item_kind == several_items && has_choice && is_among(last_key(), {key::select, key::enter}))
        report_property_changed(true);
    // The key that closed the editor has done its work. A switch of windows is kept, because
    // return_to_grid and the window's loop still have to see it.
    if (last_key() != key::switch_window) session.converse.set(input::key, key::none);
}

void put_cursor_on_value(int row) {
    session.converse.set(input::next_fld_id, grid_panel::value_field);
    // Occurrences count from 1, rows from 0.
    session.converse.set(input::next_occurs, row + 1);
}

// A click on the row whose editor is open only closes that editor.
void swallow_click_on_own_row(int row) {
    const int field_id = session.converse[input::next_fld_id];
    const bool on_value = field_id == grid_panel::value_field && session.converse[input::next_occurs] == row + 1;
    if (session.converse[input::next_panel] != window_name::properties) return;
    if (!on_value && field_id != grid_panel::editor_field && field_id != 0) return;

    const bool was_changed = is_changed();
    session.converse.set(input::wait_sw, WaitMode::poll);
    // Takes the press and the release out of the input; otherwise the same click would open the
    // editor again.
    for (int press_and_release = 0; press_and_release < 2; ++press_and_release) get_editor_input();
    session.converse.set(input::wait_sw, WaitMode::standard);
    put_cursor_on_value(row);
    session.converse.set(input::key, key::none);
    // Restores the switch to what it was before the two reads, whether yes or no.
    report_property_changed(was_changed);
}

// Answers whether the key that ended the edit has been handed back for the grid to act on.
bool return_to_grid(int row) {
    const KeyCode pressed = last_key();
    if (pressed == key::switch_window) swallow_click_on_own_row(row);
    // With these keys the cursor already has its new place, so it must not be put back on the old
    // row.
    if (is_among(pressed, {key::switch_window, key::mouse, key::scroll_click, key::ctrl_field})) return false;
    put_cursor_on_value(row);
    if (is_among(pressed, {key::enter, key::escape, key::select, key::none})) return false;
    // A key such as Down is queued for edit_one_row, whose next input reads it with the cursor on
    // this row and lets the grid move.
    queue_keys({pressed});
    return true;
}

// The row must also be at the same scroll position as before, or the click was aimed at a list
// that has moved.
bool was_clicked_again(int row, int previous_row) {
    return key_that_was_pressed() == key::mouse && row == previous_row &&
           property_grid.scroll_row == property_grid.last_scroll_row;
}

} // namespace

RowOutcome handle_property_grid() {
    const RecordBuffer list = read_dialog_repeat();
    const int top = property_grid.scroll_row = list[repeat_def::vert_disp];
    // At least 1, since std::clamp needs an upper bound that is not below the lower one.
    const int visible_rows = std::max<int>(list[repeat_def::vert_vis], 1);
    // A cursor outside the visible rows is brought to the nearest: with row 10 on top and 5 rows
    // visible, row 7 becomes 10 and row 20 becomes 14.
    const int row = std::clamp(session.converse[input::next_occurs] - 1, top, top + visible_rows - 1);
    put_cursor_on_value(row);
    if (row >= property_grid.row_count) return {row};

    const bool clicked_again = was_clicked_again(row, std::exchange(property_grid.last_row, row));
    const EditedRow edited{row, row - top, visible_rows};
    const int list_width = list[repeat_def::width] / 10;
    const RowTreatment treatment = treatment_of(row);
    // Cleared before any editor can run, so that the answer for an earlier row does not carry over
    // to this one.
    property_grid.value_is_stored = false;
    switch (treatment.in_place) {
    case InPlace::cell: return {row};
    case InPlace::key_press: capture_key(row); break;
    case InPlace::entry_field: {
        // The buffer is filled before the field that displays it is laid over the value.
        if (property_grid.is_table_row(row)) set_property_text(text_for_editing(row));
        else load_hosted_property_text(row);
        const InPlaceField entry{entry_over_value(edited, list_width)};
        converse_in_place_field();
        break;
    }
    case InPlace::button: {
        const InPlaceField button{button_beside_value(edited, list_width)};
        // The queued Enter is read at once by the loop below, so a second click opens the editor
        // as the button does.
        if (clicked_again) queue_keys({key::enter});
        converse_in_place_field();
        if (last_key() == key::enter) run_row_editor(treatment.editor, edited);
    }
    }
    // By now the in-place field has been deleted at the end of its block, so the grid is whole
    // again when the key is handed back.
    return {row, return_to_grid(row)};
}

} // namespace wyn::editor
