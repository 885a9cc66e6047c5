#include "editor/options/rescale.h"

#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/panels/image_editing.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "fields/records/field_definition.h"

namespace wyn::editor {
namespace {

class CellChange {
public:
    CellChange(const RecordBuffer& window, const RecordBuffer& panel)
        : old_width_{window[window_def::cell_width]}, old_height_{window[window_def::cell_height]},
          new_width_{panel[panel_def::cell_width]}, new_height_{panel[panel_def::cell_height]} {}

    template <class Record>
    void scale(const Record& record, Word across, Word down) const {
        record.set(across, rescaled(record[across], old_width_, new_width_));
        record.set(down, rescaled(record[down], old_height_, new_height_));
    }

private:
    int old_width_, old_height_, new_width_, new_height_;
};

// Larger cells bring items of different rows onto one row, where they must lie by column.
void restore_row_order(const Panel& panel) {
    for (size_t offset = 0; offset < panel.area(Area::statics).size();) {
        const EntryPlace entry{panel, Area::statics, offset};
        const size_t target =
            sorted_place(panel, entry.area, entry.view(), static_def::row, static_def::col).place.offset;
        offset += entry.bytes().size();
        if (target < entry.offset) move_entry(entry, target);
    }
    for (const Field& field : panel.fields()) {
        const EntryPlace entry = field.place();
        if (sorted_place(panel, entry.area, entry.view(), field_def::row, field_def::col).place.offset < entry.offset)
            reposition_field(field, field[field_def::row], field[field_def::col]);
    }
}

void rescale_items(const Panel& panel, const CellChange& change) {
    for (const Static& text : panel.statics()) {
        change.scale(text, static_def::col, static_def::row);
        change.scale(text, static_def::width, static_def::height);
    }
    for (const Field& field : panel.fields()) {
        change.scale(field, field_def::col, field_def::row);
        if (!field.is_occurrence()) change.scale(field, field_def::width, field_def::height);
    }
    for (const Group& group : panel.groups()) {
        change.scale(group, group_def::col, group_def::row);
        change.scale(group, group_def::width, group_def::height);
    }
    for (const Repeat& repeat : panel.repeats()) {
        change.scale(repeat, repeat_def::col, repeat_def::row);
        change.scale(repeat, repeat_def::width, repeat_def::height);
    }
    restore_row_order(panel);
}

// The panel waits in a hidden window while its own is cleared and changed, so that every control is made anew.
void show_panel_anew_in(const RecordBuffer& window) {
    const WorkWindow shelter;
    call_api_function(Function::read_panel, session.edit_target_name);
    focus_edit_window();
    call_api_function(Function::clear_window);
    set_window_def(window);
    call_api_function(Function::read_panel, session.edit_target_name);
    display_editor_window();
}

} // namespace

void rescale_edited_panel(RecordBuffer& window) {
    const CellChange change{window, session.panel};
    change.scale(session.panel, panel_def::width, panel_def::height);
    set_edit_panel_def();
    rescale_items(current.panel, change);

    change.scale(window, window_def::width, window_def::height);
    change.scale(window, window_def::tot_width, window_def::tot_height);
    window.set(window_def::cell_width, session.panel[panel_def::cell_width]);
    window.set(window_def::cell_height, session.panel[panel_def::cell_height]);
    show_panel_anew_in(window);
    activate_edit_window();
}

uint8_t cell_units_of_font(int font_id) {
    return -font_id >= cell_units::first_stock_font ? static_cast<uint8_t>(-font_id) : cell_units::pixels;
}

void take_cell_units(const RecordBuffer& window, const RecordBuffer& panel) {
    window.set(window_def::cell_size, panel[panel_def::cell_size]);
    window.set(window_def::div_width, panel[panel_def::div_width]);
    window.set(window_def::div_height, panel[panel_def::div_height]);
}

int divided_cell(int standard_cell, int division) { return std::max(standard_cell >> std::min(division, CHAR_BIT), 1); }

int rescaled(int distance, int old_cell, int new_cell) {
    if (old_cell <= 0 || new_cell <= 0) return distance;
    return std::clamp(distance * old_cell / new_cell, INT16_MIN, INT16_MAX);
}

} // namespace wyn::editor
