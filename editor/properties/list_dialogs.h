// The editor's panels that are a scrolling list, repeat group 1, and the window in which a row's editor drops
// down from the property grid.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

// Of the current panel.
RecordBuffer read_dialog_repeat();
void set_dialog_repeat_rows(int rows);

struct FieldMeasure {
    Word item;
    int value;
};
// Defines a field of the current panel anew, with another place or size.
void reshape_dialog_field(int id, std::initializer_list<FieldMeasure> measures);

// Shares the window's width between the names and the values of a two-column list, and fills its height.
void fit_dialog_to_window(Name window);

// The row of the property list that an editor is opened for.
struct EditedRow {
    int row = 0;        // in the list, from 0
    int screen_row = 0; // among the visible rows, from 0
    int visible_rows = 0;
};

struct SubpanelSize {
    int width = 0; // in the sub-panel's cells
    int cell_width = 1;
};

// Opens the panel below the row, or above it near the bottom of the list, and leaves its window current.
SubpanelSize open_property_subpanel(const EditedRow& edited, Name panel);
// Stretches the current sub-panel's list of one column to that size.
void layout_property_subpanel(SubpanelSize size);
// If the last input was a switch to another window, that one is current afterwards; else the property window.
void close_property_subpanel(Name panel);

} // namespace wyn::editor
