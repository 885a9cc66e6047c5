// The tree window, the editors and lists that drop down from the property grid, and the colour and font dialogs.
#include "editor/colours/colour_names.h"
#include "editor/colours/colour_panels.h"
#include "editor/fonts/font_panel.h"
#include "editor/panel_source/editor_panels.h"
#include "editor/value_editors/value_panels.h"
#include "editor/windows/editor_windows.h"
#include "fields/records/field_text.h"
#include "wyn/records/value_tables.h"
#include "wyn/tree_view.h"

namespace wyn::client {
namespace {

namespace value_panel = editor::value_panel;

constexpr std::string_view sample_text = "AbCdEfGhIjKlMnOpQrStUvWxYz";

// A drop-down has the cells of the grid, 2 by 8 pixels. The editor fits its width to the grid's.
constexpr int drop_down_width = 130;
// In cells of 8 pixels, so a row is 16 pixels high and the 6 visible rows take 96.
constexpr int drop_down_row_height = 2;
constexpr int drop_down_rows = 6;

void add_tree_window() {
    PanelBuilder panel{editor::window_name::tree};
    panel.cell(2, 4).size(140, 40).dialog_font().control_keys({key::f1, key::f2, key::f3});
    panel.with(panel_def::row, 0).with(panel_def::col, 0).with(panel_def::clip_children);
    panel.with(panel_def::win_bor_type, WindowBorder::none);
    FieldBuilder& tree = panel.add_field(ControlKind::image, "TREE").with(field_def::type, FieldType::hosted_control);
    // The control's name does not start the field's value: image_value_start blanks go in front of
    // it.
    tree.at(0, 0).size(140, 40).initial(std::string(image_value_start, ' ').append(tree_protocol::control_name));
    add_to_file(panel);
}

// Holds what the drop-downs have in common. The panel is not yet in the file: the caller adds its
// fields and then hands it to add_to_file, directly or through finish_drop_down_list.
PanelBuilder drop_down_panel(Name name, int rows = drop_down_rows) {
    PanelBuilder panel{name};
    panel.cell(2, 8).size(drop_down_width, rows * drop_down_row_height).dialog_font();
    panel.with(panel_def::row, 0).with(panel_def::col, 0).with(panel_def::colr, colr::window);
    panel.with(panel_def::win_bor_type, WindowBorder::popup).with(panel_def::curs_wrap, CursorWrap::none);
    return panel;
}

// Takes a field that exists already, so that it serves custom and entry fields alike.
FieldBuilder& list_cell(FieldBuilder& field, int length, int col, int width) {
    return field.length(length).at(0, col).size(width, drop_down_row_height).with(field_def::bor_type, Border::none);
}

// The fields in `members` must have been added before. The bar's height and the number of rows
// shown come from drop_down_rows, so the panel must have been made with that default height.
void finish_drop_down_list(PanelBuilder& panel, std::vector<std::string> members, int rows) {
    FieldBuilder& bar = panel.scroll_bar("BAR").display_only();
    bar.at(0, drop_down_width - look::scroll_bar_width)
        .size(look::scroll_bar_width, drop_down_rows * drop_down_row_height);
    panel.repeat(std::move(members), rows, drop_down_rows).scroll_bar("BAR");
    add_to_file(panel);
}

void add_value_lists() {
    // The cells start at column 1, and the subtracted 1 keeps them clear of the bar for that
    // reason.
    constexpr int width = drop_down_width - look::scroll_bar_width - 1;
    PanelBuilder labelled = drop_down_panel(value_panel::labelled_list);
    list_cell(labelled.custom("LABEL"), value_panel::cell_length, 1, width / 2).display_only();
    // Label and value get half the width each; an odd width leaves one column over, as 121 gives
    // 60 and 60.
    list_cell(labelled.entry("VALUE"), value_panel::cell_length, 1 + width / 2, width / 2);
    finish_drop_down_list(labelled, {"LABEL", "VALUE"}, value_panel::labelled_rows);

    PanelBuilder plain = drop_down_panel(value_panel::plain_list);
    list_cell(plain.entry("VALUE"), value_panel::cell_length, 1, width);
    finish_drop_down_list(plain, {"VALUE"}, value_panel::plain_rows);

    PanelBuilder resources = drop_down_panel(value_panel::resources);
    resources.control_keys({key::f2});
    // Protected, so a row is picked and not edited, and picking it hands control to the editor.
    list_cell(resources.custom("ROW"), value_panel::resource_row_length, 1, width)
        .with(field_def::output, Protection::protect)
        .with(field_def::prog_ctrl, ProgramControl::if_selected)
        .with(field_def::cur_colr, colr::highlight)
        .with(field_def::curs_show, CursorShow::none);
    finish_drop_down_list(resources, {"ROW"}, value_panel::resource_rows);
}

void add_lines_editor(Name name, int length) {
    PanelBuilder panel = drop_down_panel(name);
    // A single scrolling entry as high as all the visible rows, instead of a repeated cell with a
    // bar. One column stays free on each side.
    FieldBuilder& text = panel.entry("TEXT").length(length).with(field_def::curs_skip, Usage::multi_scroll);
    text.at(0, 1)
        .size(drop_down_width - 2, drop_down_rows * drop_down_row_height)
        .with(field_def::bor_type, Border::none);
    add_to_file(panel);
}

void add_range_editor() {
    PanelBuilder panel = drop_down_panel(value_panel::range, 4);
    // Replaces the cell and size from drop_down_panel: cells half as high allow finer placing. The
    // height is two lines plus the 2 cells above the first.
    panel.cell(2, 4).size(drop_down_width, 2 * look::row_step + 2);
    for (int row = 2; const std::string_view label : {"Low value:", "High value:"}) {
        // As wide as the room before the value: measured, the text came out too narrow for its last letter.
        panel.label(label).at(row + 1, 3).size(value_panel::range_label_width - 7);
        // The caption is also the name of the entry, so a new wording renames the field as well.
        FieldBuilder& value = panel.entry(label).length(value_panel::cell_length);
        value.at(row, value_panel::range_label_width - 3).with(field_def::bor_type, Border::flat);
        row += look::row_step;
    }
    add_to_file(panel);
}

void add_list_popup() {
    using value_panel::PopupOption;
    // The menu takes plain numbers as ids; casting the enumerators keeps them in step with
    // PopupOption.
    const auto id = [](PopupOption option) { return static_cast<int>(option); };
    MenuBuilder menu{value_panel::popup_menu};
    menu.option(id(PopupOption::create), "~New").option(id(PopupOption::change), "~Change");
    menu.option(id(PopupOption::remove), "~Delete").option(id(PopupOption::preview), "~Preview");
    add_to_file(menu);

    // A panel of one cell is enough, as it has no fields and only carries the menu.
    PanelBuilder panel{value_panel::popup};
    add_to_file(panel.size(1, 1).menu(value_panel::popup_menu));
}

// A band across the top of a dialog.
void add_colour_sample(DialogPanel& dialog, editor::SamplePlace place) {
    constexpr int height = 7;
    dialog.text_row("Sample:");
    StaticBuilder& sample = dialog.label(sample_text).at(place.row, place.col);
    // The width is the dialog's, less place.col on both sides: in a dialog 180 wide, a column of
    // 40 leaves 100.
    sample.size(dialog.right() + look::margin - 2 * place.col, height).with(static_def::colr, colr::editor_preview);
    sample.with(static_def::type, StaticType::aligned).with(static_def::justify, Justify::centre);
    // The label was placed with at(), so the rows that follow must be moved below it by hand.
    // Subtracting next_row() makes the end the same however far the text row went: with place.row
    // 2, a top margin of 3 and the next row at 6, it skips 2 + 7 + 3 - 6 = 6 and lands on 12.
    dialog.skip(place.row + height + look::top_margin - dialog.next_row());
}

std::vector<std::string_view> colour_choices(editor::ColourEntry entry) {
    namespace word = editor::colour_word;
    // The end of a gradient is no colour list of its own here: it offers the standard word and the
    // two directions.
    if (entry == editor::ColourEntry::gradient_end) return {word::standard, word::horizontal, word::vertical};
    const bool is_background = entry == editor::ColourEntry::background;
    std::vector<std::string_view> choices{word::standard, word::rgb};
    if (is_background) choices.insert(choices.end(), {word::gradient, word::transparent});
    // The table alternates between the two uses: a foreground takes entries 0, 2, 4 and so on, a
    // background 1, 3, 5. A name added to the table must keep that order, or the later ones change
    // sides.
    for (size_t index = is_background ? 1 : 0; index < editor::system_colour_names.size(); index += 2)
        choices.push_back(editor::system_colour_names[index]);
    choices.insert(choices.end(), editor::named_colours.begin(), editor::named_colours.end());
    return choices;
}

void add_colour_dialog() {
    namespace data = editor::colour_panel;
    using editor::ColourEntry;
    DialogPanel dialog{data::panel, "Color", 180, 74};
    const auto entry_row = [&](std::string_view label, Text item, ColourEntry entry) {
        // Each choice is brought to the exact length of the item: for a length of 10, "blue" gets
        // six blanks, and a longer word would be cut. combo_row receives these strings and not the
        // shorter ones in the tables.
        std::vector<std::string> padded;
        for (const std::string_view choice : colour_choices(entry))
            padded.emplace_back(choice).resize(item.length, ' ');
        FieldBuilder& combo = dialog.combo_row(label, item, {padded.begin(), padded.end()});
        // The editor gets control both when a colour is picked from the list and when a typed one
        // is left.
        combo.with(field_def::type, FieldType::drop_down).with(field_def::prog_ctrl, ProgramControl::on_exit_or_select);
    };
    add_colour_sample(dialog, data::sample);
    dialog.entry_row("~Name:", data::name);
    entry_row("~Foreground:", data::foreground, ColourEntry::foreground);
    entry_row("~Background:", data::background, ColourEntry::background);
    entry_row("~Gradient:", data::gradient, ColourEntry::gradient_end);
    // The ~ stands before the o because Foreground already uses the F.
    dialog.number_row("F~ont (if Color set at runtime):", data::font_id);
    dialog.skip(1);
    dialog.text_row("F2 on a color picks its red, green and blue.");
    dialog.control_keys({key::f2});
    dialog.finish();
}

void add_rgb_dialog() {
    namespace data = editor::rgb_panel;
    DialogPanel dialog{data::panel, "RGB color", 120, 30};
    add_colour_sample(dialog, data::sample);
    // The type of the list is deduced from the first pair, so only that one is spelt out. Each
    // part accepts 0 to 255 and hands control over when the cursor leaves it.
    for (const auto& [label, item] : {std::pair{"~Red:", data::red}, {"~Green:", data::green}, {"~Blue:", data::blue}})
        dialog.number_row(label, item).range("000", "255").with(field_def::prog_ctrl, ProgramControl::on_exit);
    dialog.finish();
}

void add_preview_dialog() {
    constexpr editor::SamplePlace place = editor::preview_panel::sample;
    constexpr int width = 240, height = 24;
    DialogPanel dialog{editor::preview_panel::panel, "Preview", width};
    StaticBuilder& sample = dialog.label(sample_text).at(place.row, place.col).size(width - 2 * place.col, height);
    sample.with(static_def::type, StaticType::aligned).with(static_def::justify, Justify::centre);
    // The sample was placed with at() and takes no room in the flow of rows, so its height is
    // skipped to bring the button below it.
    dialog.skip(height - 1);
    dialog.button_row({{"Close", key::enter}});
    add_to_file(dialog);
}

void add_font_dialog() {
    namespace data = editor::font_panel;
    constexpr int width = 190, middle = width / 2;
    DialogPanel dialog{data::panel, "Font", width, 34};
    dialog.entry_row("~Facename:", data::face);
    // Both columns start here, below the face name.
    const int top = dialog.next_row();
    // Gives each group of numbers a frame of its own and all of them the same narrow boxes.
    const auto framed_numbers = [&](std::string_view title,
                                    const std::vector<std::pair<std::string_view, Text>>& numbers) {
        dialog.begin_frame(title);
        for (const auto& [label, item] : numbers) dialog.number_row(label, item).size(22);
        dialog.end_frame();
    };

    // The middle is 95, so this column ends at 93 and the other starts at 97.
    dialog.column(top, look::margin, middle - 2, 50);
    framed_numbers("Size:", {{"~Width:", data::width}, {"~Height:", data::height}});
    framed_numbers("Width increment:", {{"1/100 pi~xels:", data::width_increment}});
    framed_numbers("Rotation:", {{"~Degrees:", data::rotation}});

    dialog.column(top, middle + 2, width - look::margin, 50);
    dialog.choice_rows("Weight:", data::weight, {{"~Normal", "n"}, {"~Bold", "b"}});
    dialog.begin_frame("Miscellaneous:");
    dialog.check_row("~Italic", data::italic);
    dialog.check_row("~Strikeout", data::strike_out);
    dialog.check_row("~Underline", data::underline);
    dialog.skip(6); // down to the bottom of the frames beside it
    dialog.end_frame();

    // The buttons follow the end of the right column, and nothing compares the two columns as
    // add_two_columns does. A row added on the left therefore needs more room skipped on the
    // right.
    dialog.button_row({{"~Preview", key::f2}, {"OK", key::enter}, {"Cancel", key::escape}});
    add_to_file(dialog);
}

} // namespace

// The list items and the long text share one editor and differ only in name and length.
void add_tree_panels() {
    add_tree_window();
    add_value_lists();
    add_lines_editor(value_panel::list_items, value_panel::list_items_length);
    add_lines_editor(value_panel::long_text, value_panel::long_text_length);
    add_range_editor();
    add_list_popup();
    add_colour_dialog();
    add_rgb_dialog();
    add_preview_dialog();
    add_font_dialog();
}

} // namespace wyn::client
