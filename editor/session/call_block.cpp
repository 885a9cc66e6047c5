/*
 * Holds the caller's record during a call and decides which inputs go to the caller.
 * accept_call_block comes first, as the other functions work on the record it notes.
 * check_takeover looks an input up in the caller's lists and, on a match, writes the key, the
 * cursor and the item into the record. Item changes take the same way, as a key that is queued
 * like any other input.
 */
#include "editor/session/call_block.h"

#include "editor/input/key_queue.h"
#include "editor/items/current_item.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

std::vector<int> entries_of(VarItem list) {
    std::vector<int> entries(call_block.record.bytes(list).size() / sizeof(int16_t));
    for (size_t position = 0; position < entries.size(); ++position)
        entries[position] = call_block.record[list.word(position)];
    return entries;
}

// A plain 26 in the list takes over code 26 instead of the command, and run_first + 26 takes it
// over after the command has run. The first matching entry decides. Zero entries are skipped, so
// that they match no code.
Takeover look_up(VarItem list, int code) {
    for (const int entry : entries_of(list))
        if (entry != 0 && (entry == code || entry == code + editor_call::run_first))
            return entry > editor_call::run_first ? Takeover::after_running : Takeover::instead_of_running;
    return Takeover::none;
}

void report(int row, int col, const ItemRef& found) {
    const RecordView& record = call_block.record;
    record.set(editor_call::cursor_row, row);
    record.set(editor_call::cursor_col, col);
    record.set(editor_call::item, found.kind);
    record.set(editor_call::static_row, found.static_row);
    record.set(editor_call::static_col, found.static_col);
    record.set(editor_call::group_id, found.id);
}

void put_input_at_editor_cursor() {
    session.converse.set(converse_data::cursor_row, session.edit_cursor_row);
    session.converse.set(converse_data::cursor_col, session.edit_cursor_col);
}

} // namespace

void accept_call_block(void* record) {
    // Nothing of the call before may stay, even when this one brings no record.
    call_block.reset();
    if (load<int16_t>({static_cast<uint8_t*>(record), 2 * sizeof(int16_t)}, record_head::lens_offset) <= 0) return;
    call_block.record = editor_call::view(record);
    for (const int entry : entries_of(editor_call::key_list)) {
        // Right clicks must be asked for from the edited panel, or they would not arrive to be
        // looked up.
        if (entry == key::click_right || entry == key::double_right) call_block.edit_mouse = MouseMode::all_clicks;
        if (entry == key::editor_item_changed) call_block.notify_item_changes = true;
    }
}

Takeover check_takeover() {
    const RecordBuffer& input = session.converse;
    const KeyCode key = input[converse_data::key];
    const int choice = input[converse_data::menu_id];
    const Takeover takeover =
        key == key::menu ? look_up(editor_call::menu_list, choice) : look_up(editor_call::key_list, key);
    if (takeover == Takeover::none) return takeover;

    call_block.record.set(editor_call::key, key);
    if (key == key::menu) call_block.record.set(editor_call::menu_id, choice);
    // A menu choice or tool button, whose keys start at 501, was not made in the edited panel. The
    // place reported is therefore the editor's own cursor.
    if (key == key::menu || key >= tool_key::add_static) {
        activate_edit_window();
        put_input_at_editor_cursor();
    } else if (key == key::click_right || key == key::double_right) {
        // A right click moves the editor's cursor to the place of the click.
        session.edit_cursor_row = input[converse_data::last_row];
        session.edit_cursor_col = input[converse_data::last_col];
        put_input_at_editor_cursor();
    }
    // Read only now, because the branches above may have replaced the cursor.
    const int row = input[converse_data::cursor_row];
    const int col = input[converse_data::cursor_col];
    // A changed item is reported as the current one, whatever lies under the cursor.
    report(row, col, key == key::editor_item_changed ? current_item_ref() : find_item_at(row, col));
    return takeover;
}

void report_cursor(int row, int col) { report(row, col, find_item_at(row, col)); }

// The answer tells whether the key was queued; without such a request the queue is left alone.
bool notify_item_change(bool followed_by_enter) {
    if (!call_block.notify_item_changes) return false;
    if (followed_by_enter) queue_keys({key::editor_item_changed, key::enter});
    else queue_keys({key::editor_item_changed});
    return true;
}

uint8_t call_block_option() { return call_block.record[editor_call::tree_options]; }

} // namespace wyn::editor
