// How the main window is divided: the edit area on the left, under the toolbar being designed if there is one,
// and on the right a column with the tree above the properties. Sizes are in cells of 2 by 4 pixels.
#pragma once

#include "wyn/record_buffer.h"

namespace wyn::editor {

inline constexpr int pane_cell_width = 2;
inline constexpr int pane_cell_height = 4;
inline constexpr uint8_t pane_colour = 251;
inline constexpr int header_rows = 5; // above the edit area and the tree

enum class MinMax { normal = 0, maximised = 1, minimised = 2 };

struct PaneLayout {
    int width = 316; // of the main window
    int height = 90;
    int row = 10;
    int col = 2;
    MinMax min_max = MinMax::normal;
    int property_column_width = 140;
    int property_pane_height = 0;
    int tool_rows = 11;     // the main window's own panel, above the panes
    int toolbar_height = 0; // of the toolbar design area, in pixels
    // Of the screen window's height, in pixels, that the edit window leaves at first.
    int edit_window_margin = 60;

    int screen_height() const { return height - tool_rows; }
};

inline PaneLayout panes;

// The definition of a window in pane cells inside another, to be completed and opened.
RecordBuffer pane_window_def(Name window, Name owner, int row, int col, int width, int height);
// A change of its size is what makes a frame fit the windows inside it, and repaint them.
void resize_frame_by(Name frame, int columns, bool total_follows = false);

// The splitter between the edit area and the column.
void open_splitter_windows();
// The tree, the splitter below it and the properties; a pane height of 0 becomes half the column.
void open_property_panes();
void layout_editor_panes();

// Takes one input in the current splitter's window; false when it was not the splitter's.
bool wait_for_splitter();
void finish_splitter_drag();
void drag_column_splitter();
void drag_pane_splitter();

// Makes the tree control fill its window.
void fit_tree_to_window(Name window);

} // namespace wyn::editor
