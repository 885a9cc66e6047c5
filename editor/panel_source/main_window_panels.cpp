// The logo, the main window with its menu, and the list of keys.
#include "editor/commands/main_window_panel.h"
#include "editor/help/context_help.h"
#include "editor/options/item_options.h"
#include "editor/panel_source/editor_panels.h"
#include "editor/panel_source/picture.h"
#include "editor/panel_source/tool_pictures.h"
#include "editor/session/commands.h"
#include "editor/windows/editor_windows.h"
#include "editor/windows/panes.h"
#include "fields/records/field_text.h"
#include "wyn/records/value_tables.h"

namespace wyn::client {
namespace {

FieldBuilder& image_field(PanelBuilder& panel, std::string_view name, const std::string& picture) {
    const std::string value = std::string(image_value_start, ' ') + picture;
    FieldBuilder& field = panel.add_field(ControlKind::image, name).initial(value);
    return field.with(field_def::max_len, std::ssize(value)).with(field_def::item_len, std::ssize(picture));
}

constexpr int logo_width = 320;
constexpr int logo_height = 160;

void draw_logo() {
    Picture logo{logo_width, logo_height, 0x2060B0};
    logo.fill(0, 124, logo_width, 36, 0x184888);
    logo.draw(28, 34,
              {"w...w.w...w.w...w", "w...w.w...w.ww..w", "w...w..w.w..ww..w", "w.w.w...w...w.w.w", "w.w.w...w...w..ww",
               "ww.ww...w...w..ww", "w...w...w...w...w"},
              8);
    // A panel in the making.
    logo.fill(196, 26, 100, 76, 0xF0F0F0).fill(196, 26, 100, 12, 0xB8D8F8);
    for (const int y : {46, 62}) logo.fill(204, y + 3, 20, 4, 0x808890).fill(232, y, 56, 10, 0xFFFFFF);
    logo.fill(256, 82, 32, 12, 0xF0C030);
    logo.draw(28, 137,
              {"cc...c..c..c.ccc.c.....ccc.cc..c.ccc..c..cc.", "c.c.c.c.cc.c.c...c.....c...c.c.c..c..c.c.c.c",
               "cc..ccc.c.cc.cc..c.....cc..c.c.c..c..c.c.cc.", "c...c.c.c..c.c...c.....c...c.c.c..c..c.c.c.c",
               "c...c.c.c..c.ccc.ccc...ccc.cc..c..c...c..c.c"},
              2);
    logo.write("wyn.bmp");
}

void add_logo_panel() {
    draw_logo();
    PanelBuilder logo{editor::window_name::logo};
    logo.cell(2, 4).size(logo_width / 2, logo_height / 4).with(panel_def::win_bor_type, WindowBorder::popup);
    logo.with(panel_def::row, window_def::centre_on_screen).with(panel_def::col, window_def::centre_on_screen);
    image_field(logo, "LOGO", "wyn.bmp     ")
        .at(0, 0)
        .size(logo_width / 2, logo_height / 4)
        .with(field_def::curs_show, CursorShow::none);
    add_to_file(logo);
}

struct Tool {
    KeyCode key;
    std::string_view hint;
    bool begins_section = false;
};

constexpr Tool item_tools[] = {
    {editor::tool_key::add_static, "Static text"},
    {editor::tool_key::add_custom, "Custom field"},
    {editor::tool_key::add_entry, "Entry field"},
    {editor::tool_key::add_push_button, "Push button"},
    {editor::tool_key::add_radio_button, "Radio button"},
    {editor::tool_key::add_check_box, "Check box"},
    {editor::tool_key::add_combo_box, "Combo box"},
    {editor::tool_key::add_list_box, "List box"},
    {editor::tool_key::add_image, "Image or control"},
    {editor::tool_key::add_vertical_bar, "Vertical scroll bar"},
    {editor::tool_key::add_horizontal_bar, "Horizontal scroll bar"},
    {editor::tool_key::add_subpanel, "Subpanel"},
    {editor::tool_key::group_items, "Group", true},
    {editor::tool_key::repeat_items, "Repeat group"},
    {editor::tool_key::edit_menu, "Menu", true},
    {editor::tool_key::edit_toolbar, "Toolbar"},
    {editor::tool_key::tab_order, "Tab order", true},
    {editor::tool_key::field_values, "Field values"},
    {editor::tool_key::delete_item, "Delete"},
    {page_setup_tool, "Page setup (forms)", true},
    {test_print_tool, "Test print (forms)"},
};

constexpr Tool option_tools[] = {
    {editor::tool_key::type, "Option: type"},
    {editor::tool_key::protection, "Option: protection"},
    {editor::tool_key::program_control, "Option: program control"},
    {editor::tool_key::required, "Option: required"},
    {editor::tool_key::usage, "Option: usage"},
    {editor::tool_key::format_kind, "Option: format kind"},
    {editor::tool_key::border, "Option: border"},
};

void add_tools(PanelBuilder& panel, std::span<const Tool> tools, int row, int col, int width, int height_tenths) {
    for (const Tool& tool : tools) {
        if (tool.begins_section) col += 6;
        panel.control_keys({tool.key});
        image_field(panel, "TOOL-" + std::to_string(tool.key), picture_of_tool(tool.key))
            .at(row, col)
            .size(width)
            .with(field_def::height, height_tenths)
            .with(field_def::type, FieldType::bitmap_push_button)
            .with(field_def::help_key, tool.key)
            .with(field_def::curs_skip, Usage::windowed)
            .with(field_def::bor_type, Border::button_dynamic)
            .with(field_def::curs_show, CursorShow::none)
            .with(field_def::no_tab_stop)
            .with(field_def::msg_text, tool.hint)
            .with(field_def::message_as_hint);
        col += width;
    }
}

constexpr int box_row = 6;

FieldBuilder& add_box(PanelBuilder& panel, ControlKind kind, std::string_view label, Text item, int col, int width) {
    panel.label(label)
        .at(box_row, col)
        .with(static_def::height, 45)
        .with(static_def::justify, Justify::centre_vertically)
        .with(static_def::type, StaticType::aligned)
        .with(static_def::width, 190);
    FieldBuilder& box = bind(panel.add_field(kind, label.substr(0, label.size() - 1)).length(item.length), item);
    box.at(box_row, col + 20).size(width).with(field_def::height, 45).with(field_def::bor_type, Border::flat);
    return box.with(field_def::curs_skip, Usage::no_skip);
}

void add_main_panel() {
    namespace boxes = editor::main_panel;
    write_tool_pictures();
    PanelBuilder panel{editor::window_name::main};
    panel.cell(2, 4).size(1280, 11).dialog_font().with(panel_def::row, 0).with(panel_def::col, 0);
    // The notice of a new current item, which the editor puts into the keyboard for a caller that lists items itself.
    panel.control_keys(
        {key::ctrl_n, key::ctrl_p, key::f2, key::ctrl_left, key::ctrl_right, 520, 526, key::editor_item_changed});

    add_tools(panel, item_tools, 0, 2, 12, 55);
    add_tools(panel, option_tools, box_row, 245, 10, 50);
    static_assert(std::size(item_tools) + std::size(option_tools) < boxes::value_box_id);
    add_box(panel, ControlKind::entry, "Name:", boxes::name_box, 3, 36).with(field_def::id, 31);
    add_box(panel, ControlKind::entry, "Text:", boxes::text_box, 62, 46).with(field_def::id, 32);
    add_box(panel, ControlKind::entry, "Value:", boxes::value_box, 131, 24).with(field_def::id, boxes::value_box_id);
    // An entry control would keep Ctrl+Left and Ctrl+Right for itself.
    add_box(panel, ControlKind::custom, "Option:", boxes::option_box, 178, 44)
        .with(field_def::id, boxes::option_box_id)
        .with(field_def::colr, colr::window);
    add_to_file(panel);
}

void add_screen_panel() {
    PanelBuilder panel{editor::window_name::screen};
    panel.cell(2, 4).size(1280, 480).dialog_font().with(panel_def::row, 0).with(panel_def::col, 0);
    panel.with(panel_def::colr, editor::pane_colour);
    panel.label(" No name").at(1, 2);
    panel.label(" Properties").at(1, 174);
    add_to_file(panel);
}

// Shortcuts are only named here: as accelerators they would take those keys from the quick-edit boxes.
void add_main_menu() {
    namespace id = editor::menu_id;
    namespace options = editor::item_dialog;
    MenuBuilder menu{"$mainmen"};
    menu.submenu(1, "~File");
    menu.option(id::new_panel, "~New panel\tCtrl+N").option(id::open_panel, "~Open panel...\tCtrl+O");
    menu.option(id::save, "~Save panel\tCtrl+S").option(id::save_as, "Save panel ~as...");
    menu.option(id::delete_panel, "~Delete panel").separator();
    menu.option(id::new_file, "N~ew file...").option(id::open_file, "Open ~file...").separator();
    menu.option(id::generate, "~Generate...\tCtrl+G").option(id::import, "~Import / page setup...");
    menu.option(id::test_print, "Test ~print (forms)").separator();
    menu.option(id::exit, "E~xit").end();

    menu.submenu(2, "~Edit").option(id::undo, "~Undo\tCtrl+Z").separator();
    menu.option(id::cut, "Cu~t\tCtrl+X").option(id::copy, "~Copy\tCtrl+C").option(id::paste, "~Paste\tCtrl+V");
    menu.option(id::clear, "C~lear\tDel").separator();
    menu.option(id::select_all, "Select ~all\tCtrl+A").option(id::align, "Ali~gn...").end();

    menu.submenu(3, "~Insert").option(id::add_static, "~Static text").option(id::add_custom, "C~ustom field");
    menu.option(id::add_entry, "~Entry field").option(id::add_push_button, "~Push button");
    menu.option(id::add_radio_button, "~Radio button").option(id::add_check_box, "~Check box");
    menu.option(id::add_combo_box, "C~ombo box").option(id::add_list_box, "~List box");
    menu.option(id::add_image, "~Image or control").option(id::add_vertical_bar, "~Vertical scroll bar");
    menu.option(id::add_horizontal_bar, "~Horizontal scroll bar").option(id::add_subpanel, "Su~bpanel").separator();
    menu.option(id::group_items, "~Group").option(id::repeat_items, "Repe~at group").end();

    menu.submenu(4, "Fie~ld").option(options::display, "~Display...").option(options::input, "~Input...");
    menu.option(options::program_data, "~Program data...").option(options::values, "~Values...");
    menu.option(options::support, "~Support...").option(id::choose_image, "Image ~file or control...").separator();
    menu.option(id::delete_item, "D~elete").end();

    menu.submenu(5, "~Group").option(id::new_group, "~Group options...").option(id::delete_group, "~Delete group");
    menu.separator().option(id::new_repeat, "~Repeat group options...");
    menu.option(id::delete_repeat, "D~elete repeat group").end();

    menu.submenu(6, "~Panel").option(id::appearance, "~Appearance...").option(id::sizing, "Si~zing...");
    menu.option(id::input_options, "~Input...").option(id::numeric_options, "~Numbers...");
    menu.option(id::cursor_control, "~Cursor...").option(id::support, "~Support...");
    menu.option(id::panel_data, "~Program data...").option(id::text_options, "Te~xt mode...").separator();
    menu.option(id::control_keys, "Control ~keys...").option(id::cursor_keys, "C~ursor keys...");
    menu.option(id::tab_order, "Tab ~order").separator();
    menu.option(id::edit_menu, "~Menu...").option(id::edit_toolbar, "~Toolbar");
    menu.option(id::toolbar_options, "Tool~bar options...").option(id::remove_toolbar, "~Remove toolbar").end();

    menu.submenu(7, "~View").option(id::test, "~Test\tCtrl+T").option(id::preview, "~Position and size");
    menu.option(id::show_subpanels, "~Subpanels").end();

    menu.submenu(8, "~Help").option(id::help_index, "~Keys").option(id::introduction, "~Introduction\tF1");
    menu.option(id::property_help, "~Properties").separator().option(id::about, "~About").end();
    add_to_file(menu);
}

void add_help_index() {
    constexpr std::pair<std::string_view, std::string_view> keys[] = {
        {"Arrow keys", "Move the cursor; the item under it is current"},
        {"Enter", "Move or size the current item"},
        {"Ctrl+Right, Ctrl+Down", "Select a block, as dragging the mouse does"},
        {"Ctrl+Up, Ctrl+Left", "At the edge: make the panel itself current"},
        {"Ctrl+A", "Select all"},
        {"Ctrl+X, Ctrl+C, Ctrl+V", "Cut, copy, paste"},
        {"Delete", "Delete the selection"},
        {"Ctrl+Z", "Undo, and redo"},
        {"Ctrl+N, Ctrl+O, Ctrl+S", "New panel, open a panel, save"},
        {"Ctrl+T", "Test the panel"},
        {"Ctrl+G", "Generate code"},
        {"Esc", "Go to the properties, and back"},
        {"F1", "Help"},
        {"F2", "Go to the tree of panels"},
        {"F3", "Change between the panel and its toolbar"},
    };
    DialogPanel dialog{editor::help_index_panel, "Keys of the editor", 220, 72};
    for (const auto& [pressed, effect] : keys) {
        dialog.label(effect).at(dialog.next_row(), dialog.field_col());
        dialog.text_row(pressed);
    }
    dialog.button_row({{"Close", key::escape}});
    add_to_file(dialog);
}

} // namespace

void add_main_window_panels() {
    add_logo_panel();
    add_main_panel();
    add_screen_panel();
    add_main_menu();
    add_help_index();
}

} // namespace wyn::client
