// The small window that opens beside a row of the property grid. It is conversed through `session.converse`, over
// field data that are a run of blank-filled cells, and closes with this object.
#pragma once

#include "editor/properties/list_dialogs.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"

#include <string>

namespace wyn::editor {

class RowWindow {
public:
    RowWindow(const EditedRow& edited, Name panel, int cell_count, int cell_length);
    ~RowWindow();
    RowWindow(const RowWindow&) = delete;
    RowWindow& operator=(const RowWindow&) = delete;

    Name panel() const { return panel_; }
    SubpanelSize size() const { return size_; }
    // Makes a field as wide as the window, less so many cells.
    void stretch_field(int id, int margin) const;

    // Cells count from 0, and are read without their padding.
    std::string_view cell(int index) const;
    void set_cell(int index, std::string_view text);

    // Displays the window, and has the next input begin in that field and row.
    void show(int field_id, int row = 0) const;
    // Answers KEY.
    KeyCode input(WaitMode wait = WaitMode::standard);
    // Of the last input, from 0.
    int last_row() const;
    // Whether anything was typed in any input.
    bool changed() const { return changed_; }

private:
    Name panel_;
    size_t cell_length_;
    std::string data_;
    SubpanelSize size_;
    bool changed_ = false;
};

// Enter, Escape, or a switch to another window.
bool ends_row_window(KeyCode pressed);
// Sets the CHG-SW by which the grid learns that there is a new value.
void report_property_changed(bool changed);

} // namespace wyn::editor
