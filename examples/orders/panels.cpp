// orders.pan: an order screen with its menu, toolbar and status bar.
#include "tools/panel_builder/panel_source.h"

namespace wyn::client {
namespace {

// orders.cob knows these numbers: the toolbar's keys are the ids of the menu options that do the same.
constexpr int save = 501, total = 502, exit_program = 503;

// The program's data holds all 50 lines, while the screen shows 8 at a time.
constexpr int order_lines = 50;
constexpr int visible_lines = 8;
constexpr int line_height = 6; // the cells are 2 by 4 pixels

void add_menu() {
    MenuBuilder menu{"ORDMENU"};
    menu.submenu(1, "~File").option(save, "~Save", key::ctrl_s).separator().option(exit_program, "E~xit").end();
    menu.submenu(2, "~Order").option(total, "~Total", key::f9).end();
    add_to_file(menu);
}

// With cells of one pixel, the width of 560 matches the order screen's 280 cells of 2 pixels. A
// change to one width calls for the same change to the other.
void add_toolbar() {
    PanelBuilder toolbar{"ORDTOOLS"};
    toolbar.dialog_font().cell(1, 1).size(560, 36).with(panel_def::row, 0).with(panel_def::col, 0);
    toolbar.button("Save", save).at(5, 12).size(72, 26);
    toolbar.button("Total", total).at(5, 90).size(72, 26);
    add_to_file(toolbar);
}

FieldBuilder& flat_entry(PanelBuilder& screen, std::string_view name) {
    return screen.entry(name).with(field_def::bor_type, Border::flat);
}

// A column's heading stands over its first character; with `Justify::right`, over its last, as figures do.
FieldBuilder& column(PanelBuilder& screen, std::string_view heading, std::string_view name, int col, int width,
                     Justify align = Justify::left) {
    StaticBuilder& label = screen.label(heading).at(14, col + 1);
    // The heading's box ends two cells before the entry's right edge: for the quantity, 176 + 1 +
    // 33 = 210 against 176 + 36 = 212.
    if (align == Justify::right) label.size(width - 3).with(static_def::justify, Justify::right);
    return flat_entry(screen, name)
        .at(19, col)
        .size(width, line_height)
        .with(field_def::msg_text, "Enter the order's lines; F9 adds them up.");
}

void add_order_screen() {
    PanelBuilder screen{"ORDER"};
    // The menu and the toolbar are tied to the screen by name only, so these names must match
    // those given in add_menu and add_toolbar.
    screen.title("Order entry").dialog_font().cell(2, 4).size(280, 80).menu("ORDMENU");
    screen.with(panel_def::win_bor_type, WindowBorder::main).with(panel_def::toolbar_name, Name{"ORDTOOLS"});
    screen.with(panel_def::msg_len, panel_def::own_message_line).with(panel_def::message_in_status_bar);

    screen.label("Customer:").at(4, 7);
    flat_entry(screen, "CUSTOMER").at(3, 40).size(110).length(24).with(field_def::msg_text, "Who is the order for?");
    screen.label("Delivery:").at(4, 172);
    screen.combo_box("DELIVERY", {"Standard", "Express", "Collect"})
        .at(3, 202)
        .size(71, 24)
        .with(field_def::type, FieldType::drop_down_no_entry)
        .with(field_def::msg_text, "How does it get there?");

    screen.label("Total:").at(71, 190);
    // Display only: the user cannot type here, and the figure comes from the program.
    flat_entry(screen, "TOTAL")
        .at(70, 212)
        .size(52)
        .picture("Z,ZZZ,ZZ9.99")
        .display_only()
        .with(field_def::justify, Justify::right);

    // Each column starts where the one before it ends: 6 + 40 = 46, 46 + 130 = 176, 176 + 36 =
    // 212, and 212 + 52 = 264, where the scroll bar stands. A new width moves everything to its
    // right.
    column(screen, "Item", "ITEM", 6, 40).length(6);
    column(screen, "Description", "TEXT", 46, 130).length(24);
    // The alignment is given twice, since the argument reaches only the heading and the entry
    // needs its own.
    column(screen, "Quantity", "QUANTITY", 176, 36, Justify::right)
        .picture("ZZ9")
        .with(field_def::justify, Justify::right)
        .with(field_def::blank_zero, YesNo::yes);
    column(screen, "Price", "PRICE", 212, 52, Justify::right)
        .picture("Z,ZZ9.99")
        .with(field_def::justify, Justify::right)
        .with(field_def::blank_zero, YesNo::yes);
    // As tall as the visible lines together, 8 * 6 = 48 cells, so it runs from row 19 to row 67,
    // just above the total.
    screen.scroll_bar("BAR").at(19, 264).size(9, visible_lines * line_height).display_only();
    // The four entries were described once, for the first line; the repeat turns them into 50
    // occurrences. Its names must be those used above, and the bar is linked by name as well.
    screen.repeat({"ITEM", "TEXT", "QUANTITY", "PRICE"}, order_lines, visible_lines).scroll_bar("BAR");
    add_to_file(screen);
}

} // namespace

void describe_panel_file() {
    add_menu();
    add_toolbar();
    add_order_screen();
}

} // namespace wyn::client
