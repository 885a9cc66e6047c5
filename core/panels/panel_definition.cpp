/*
 * Creates, merges and reads back panel definitions. Both ways of setting one end in
 * store_definition(), which makes room in the entry, makes the panel current and only then stores
 * the record and updates the screen. The remaining functions work on current.panel, so a panel
 * must have been made current before them.
 */
#include "core/panels/panel_definition.h"

#include "core/panels/current.h"
#include "core/panels/image_editing.h"
#include "core/panels/panel_store.h"
#include "core/panels/screen_hooks.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int item_count = variable_item_count(Area::definition);
constexpr int first_long_item = panel_def::prog_len_l.offset;

Panel create_panel(RecordView record) {
    // All area lengths start at 0, so the new image is a bare 28-byte header with eight empty
    // areas, into which the definition is then inserted.
    std::array<uint8_t, image_header::size(image_header::current_word_count)> header{};
    RecordView::plain(header).set(image_header::word_count, image_header::current_word_count);
    Panel panel = Panel::create(current.window[window_def::window_id], record[panel_def::name], header);
    // The image's length word thus leaves the header out, as it does in all stored panels that were made this way.
    if (insert_entry(panel.place(), new_entry_sizes(panel_def::layout, record))) return panel;
    // A block without a definition must not stay in the heap, where a later lookup by name would
    // find it. The panel is false here if the allocation itself failed.
    if (panel) free_object(panel.block());
    return {};
}

// A negative word means that the value stands in the long item.
int32_t long_value(Word word, Long long_word) {
    return current.panel[word] >= 0 ? current.panel[word] : current.panel[long_word];
}

// 32767 still goes into the word; 40000 puts -1 there and 40000 in the long item. The entry is
// widened before the -1 is written, so if that fails the old value stays readable.
void set_long_value(Word word, Long long_word, int32_t value) {
    const Panel& panel = current.panel;
    if (value <= INT16_MAX) return panel.set(word, value);
    if (!widen_to_long_form(panel.place(), long_word, first_long_item)) return;
    panel.set(word, -1);
    panel.set(long_word, value);
}

// An existing entry is grown before anything is stored, so a lack of memory leaves the definition
// and the current panel as they were. A new one already got its sizes in create_panel().
ReturnCode store_definition(const Panel panel, RecordView record, bool is_new) {
    if (!panel || (!is_new && !grow_entry(panel.place(), stored_sizes(record, panel.place().view()))))
        return rc::no_memory;
    select_panel(panel);

    // Hide and cell size are noted before store_parts() overwrites them; the comparisons below
    // depend on it.
    const bool was_hidden = panel[panel_def::hide];
    const auto cell_size = [&] { return std::pair{panel[panel_def::cell_width], panel[panel_def::cell_height]}; };
    const auto old_cell_size = cell_size();
    store_parts(panel.place().view(), record);
    clip_item_lengths(panel.place().view(), item_count);
    if (is_new) panel.set(panel_def::initial_sw, InitialState::loaded);

    if (panel[panel_def::hide] != was_hidden) apply_panel_hide();
    if (panel[panel_def::grid] && cell_size() == old_cell_size) layout_grid();
    current.field = {};
    return rc::ok;
}

} // namespace

ReturnCode set_panel_def(RecordView record) {
    const HeapObject namesake = find_loaded_panel(record[panel_def::name]);
    if (!has_sound_lengths(record) || is_kind(namesake, ObjectKind::menu)) return rc::cannot;
    // A program record of that name gives a false panel here, so it does not stop a new panel from
    // being created.
    const Panel existing{namesake};
    return store_definition(existing ? existing : create_panel(record), record, !existing);
}

ReturnCode change_current_panel_def(RecordView record) { return store_definition(current.panel, record, false); }

void get_panel_def(RecordView record) {
    if (asks_for_whole_variable_part(record, item_count)) mark_long_form(record, first_long_item);
    fill_record(record, current.panel.place().view(), item_count);
}

// With the stored row at 5 and PAN-ROW at 3, a move gives row 8 and a place gives row 3. Any other
// mode leaves the position alone.
void apply_panel_position(RecordView converse) {
    const PanelPosition how = converse[converse_data::pan_pos_sw];
    if (how != PanelPosition::place && how != PanelPosition::move) return;
    const Panel& panel = current.panel;
    const bool relative = how == PanelPosition::move;
    panel.set(panel_def::row, converse[converse_data::pan_row] + (relative ? panel[panel_def::row] : 0));
    panel.set(panel_def::col, converse[converse_data::pan_col] + (relative ? panel[panel_def::col] : 0));
}

int32_t panel_program_length() { return long_value(panel_def::prog_len, panel_def::prog_len_l); }

int32_t panel_program_count() { return long_value(panel_def::prog_cnt, panel_def::prog_cnt_l); }

void set_panel_program_length(int32_t length) { set_long_value(panel_def::prog_len, panel_def::prog_len_l, length); }

void set_panel_program_count(int32_t count) { set_long_value(panel_def::prog_cnt, panel_def::prog_cnt_l, count); }

} // namespace wyn
