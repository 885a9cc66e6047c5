// The commands on `session.block_selection`. Items travel through a scratch file, which is also the editor's
// clipboard.
#pragma once

namespace wyn::editor {

// At the start and the end of a session.
void choose_scratch_file();
void delete_scratch_file();
// Anew and empty: after this there is nothing to paste.
void create_scratch_file();

// Each is the whole menu command: it redisplays, and all but paste end the selection.
void cut_selection();
void copy_selection();
void paste_at_cursor();
void clear_selection();
void align_selection();

// Takes the block's items and its rectangle that far. False, with nothing changed, when the scratch file failed.
bool move_selection(int columns, int rows);

// Out of the current panel, which need not be the edited one. False, after telling the user, when the
// scratch file could not be written.
bool write_selection_to_scratch();
// Pastes, with the block's origin at the cell.
void read_selection_from_scratch(int col, int row);

// Puts each static and field of the block into the session's buffer of its kind and calls `apply` with
// item::static_text or the field's id.
void for_each_selected_item(void (*apply)(int item));

} // namespace wyn::editor
