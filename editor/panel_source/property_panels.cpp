// The property grid, and the two panels that it drops down from a row.
#include "editor/properties/property_panels.h"

#include "editor/panel_source/editor_panels.h"
#include "editor/panel_source/picture.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/value_tables.h"

namespace wyn::client {
namespace {

namespace grid = editor::grid_panel;

// The lists are stretched to their windows when they are shown.
constexpr int grid_width = 140;

// Describes one cell of the first row; add_list then repeats it downwards. Length and binding come
// from the same item, so the two cannot differ.
FieldBuilder& list_cell(PanelBuilder& panel, std::string_view name, Text item, int col, int width) {
    FieldBuilder& cell = bind(panel.custom(name).length(item.length), item).at(0, col).size(width, grid::row_cells);
    return cell.with(field_def::bor_type, Border::none).with(field_def::curs_skip, Usage::no_skip);
}

// The named cells must already be in the panel. The bar is made before the repeat, which refers to
// it by name, and it covers the last columns of the grid's width.
void add_list(PanelBuilder& panel, const std::vector<std::string>& cells, int rows, int visible_rows) {
    const int height = visible_rows * grid::row_cells;
    panel.dialog_font().cell(grid::cell_width, grid::cell_height).size(grid_width, height);
    panel.with(panel_def::row, 0).with(panel_def::col, 0);
    panel.scroll_bar("BAR")
        .at(0, grid_width - look::scroll_bar_width)
        .size(look::scroll_bar_width, height)
        .display_only();
    panel.repeat(cells, rows, visible_rows).scroll_bar("BAR").at(0, 0).size(grid_width, height);
}

void add_grid_panel() {
    PanelBuilder panel{editor::window_name::properties};
    panel.control_keys({key::f1, key::f2, key::f3}).with(panel_def::win_bor_type, WindowBorder::none);
    // Escape keeps what was typed.
    panel.with(panel_def::edit_ov_key, key::none);
    // The name ends at column 1 + 64 = 65 and the value at 66 + 65 = 131, which leaves the rest of
    // the 140 to the scroll bar.
    list_cell(panel, "NAME", grid::name(0), 1, 64).display_only();
    list_cell(panel, "VALUE", grid::value(0), 66, 65)
        .with(field_def::prog_ctrl, ProgramControl::on_exit)
        .with(field_def::colr, colr::window)
        .with(field_def::justify, Justify::both) // so that a click does not put the cursor far behind the value
        .with(field_def::curs_show, CursorShow::vertical_bar)
        .with(field_def::blank_first, YesNo::yes);
    add_list(panel, {"NAME", "VALUE"}, grid::max_rows, 10);
    add_to_file(panel);
}

void add_choice_panel() {
    namespace choice = editor::choice_panel;
    PanelBuilder panel{choice::name};
    panel.with(panel_def::colr, colr::window);
    // A protected line can be chosen but not typed in. The highlight shows the current line, as
    // there is no cursor to see.
    list_cell(panel, "LINE", choice::line(0), 1, 130)
        .with(field_def::output, Protection::protect)
        .with(field_def::prog_ctrl, ProgramControl::if_selected)
        .with(field_def::cur_colr, colr::highlight)
        .with(field_def::curs_show, CursorShow::none);
    add_list(panel, {"LINE"}, choice::max_lines, 4);
    add_to_file(panel);
}

void add_image_panel() {
    namespace image = editor::image_panel;
    constexpr int entry_col = 80;
    PanelBuilder panel{image::name};
    panel.dialog_font().cell(1, 4).size(262, 14).with(panel_def::row, 0).with(panel_def::col, 0);
    // The return type is spelt out because a lambda would otherwise answer a copy, and the setting
    // chained onto PREFIX below would be lost.
    const auto entry = [&](std::string_view name, Text item, int row) -> FieldBuilder& {
        return bind(panel.entry(name).length(item.length), item)
            .at(row, entry_col)
            .size(162, 5)
            .with(field_def::bor_type, Border::flat);
    };
    // Bound like the other entries but hidden, so the prefix travels with the panel without being
    // shown.
    entry("PREFIX", image::prefix, 0).with(field_def::output, Protection::hidden);
    entry("FILE", image::file, 1);
    entry("TEXT", image::text, 8);
    // The entries end at column 80 + 162 = 242, so the button at 246 stands just beside the file
    // name. Its key is the F2 that the label mentions.
    panel.button("...", key::f2).at(1, 246).size(16, 5);
    panel.label("File (F2):").at(2, 6);
    panel.label("Further text:").at(9, 6);
    add_to_file(panel);
}

void draw_arrow_picture() {
    // The triangle is 7 pixels wide at its top and covers columns 1 to 7 and rows 2 to 5, with its
    // tip at column 4. The blanks in the strings leave the light background showing.
    Picture{10, 8, 0xF0F0F0}.draw(1, 2, {"#######", " #####", "  ###", "   #"}).write(std::string{grid::arrow_picture});
}

} // namespace

// The panels go through add_to_file, while the arrow is written to a file of its own at once; if
// that fails, the exception leaves this function.
void add_property_panels() {
    add_grid_panel();
    add_choice_panel();
    add_image_panel();
    draw_arrow_picture();
}

} // namespace wyn::client
