// What the parts of the property window share: the rows as they are shown, and what they belong to.
#pragma once

#include "editor/properties/property_list.h"
#include "editor/properties/property_panels.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {

// The kind of a row that a hosted control adds behind the table's. A number from 1 up to `colour` names one of
// the control's lists of values.
enum class HostedKind : int16_t {
    save_file = -3,
    selectable = -2,
    boolean = -1,
    text = 0,
    colour = 9001,
    font = 9002,
    other = 9003,
};

struct PropertyGrid {
    static constexpr Text text_buffer = dialog_item(grid_panel::max_rows * grid_panel::row_size, property_text_size);

    // The property panel's field and type areas. The library keeps their addresses.
    std::array<uint8_t, text_buffer.offset + text_buffer.length> area{};
    std::array<std::array<Protection, 2>, grid_panel::max_rows> types{};
    std::array<HostedKind, grid_panel::max_rows> hosted_kinds{};

    int item_kind = item::none;
    PropertyTable table;
    int row_count = 0; // the table's rows and the hosted control's

    bool value_is_stored = false;                     // by the row's editor
    const PropertyRow* row_left_to_runtime = nullptr; // during a SET-PROPERTY that the library carries out
    int last_row = 0;
    int scroll_row = 0;
    int last_scroll_row = 0;
    std::string saved_working_directory;

    RecordView cells() { return RecordView::plain(area); }
    bool is_table_row(int row) const { return row < std::ssize(table); }
    bool is_protected(int row) const { return types.at(row).back() == Protection::protect; }
    void protect(int row) { types.at(row).back() = Protection::protect; }

    void reset() { *this = {}; }
};

inline PropertyGrid property_grid;

// Makes the table and the buffer of this kind of item the ones in use, without touching the rows.
void choose_property_table(int item_kind);

} // namespace wyn::editor
