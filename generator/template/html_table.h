// A panel as an HTML table: each row and column in which a field or a static text begins is one of the table's.
#pragma once

#include "generator/template/panel_snapshot.h"

namespace wyn::generator {

// In the panel's cells.
struct CellPosition {
    int row = 0;
    int col = 0;
};

struct HtmlItem {
    CellPosition position;
    int width = 0;  // in cells
    int height = 0; // in pixels
};

// In the table's rows and columns.
struct HtmlCell {
    int row = 0;
    int row_span = 0;
    int column = 0;
    int column_span = 0;
};

struct HtmlPlacement {
    HtmlCell cell;
    int row_height = 0;      // in pixels
    int leading_columns = 0; // up to and with the first cell of its row
    int empty_columns = 0;   // since the cell on its left
};

bool is_text_static(const Definition& item);

class HtmlGrid {
public:
    explicit HtmlGrid(const PanelSnapshot& panel);

    HtmlItem static_item(const Definition& item) const;
    HtmlItem field_item(const Definition& field) const;
    // `next` is where the item after this one begins.
    HtmlPlacement place(const HtmlItem& item, std::optional<CellPosition> next,
                        std::span<const HtmlCell> earlier) const;
    // In pixels. Columns count from 1, 0 is the left margin; -1 when there is no such column.
    int column_width(int column) const;

private:
    // Where the rows or the columns begin, in ascending order, and where the last one ends.
    struct Axis {
        std::vector<int> starts;
        int end = 0;

        void add(int start, int size_in_tenths);
        int index_of(int position) const;
        int edge(int index) const;
    };

    int cell_width_;
    int cell_height_;
    Axis rows_;
    Axis columns_;
};

} // namespace wyn::generator
