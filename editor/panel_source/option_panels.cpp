// The option dialogs, and the lists of menu options, control keys and field values.
#include "editor/menus/menu_lines.h"
#include "editor/options/item_layouts.h"
#include "editor/options/panel_layouts.h"
#include "editor/panel_source/editor_panels.h"

#include <cctype>
#include <stdexcept>

namespace wyn::client {
namespace {

namespace layouts = editor::layouts;
using editor::Conversion;
using editor::OptionRow;

// Replaces the width that entry_row gives a key code's entry, since the field shows the name of a
// key and not its number.
constexpr int key_code_width = 22;
constexpr std::string_view key_code_hint = "F2 takes a key code from the next key that you press.";

// Adds the rows of a layout in their order; the caller says what goes between them.
class OptionPanel : public DialogPanel {
public:
    // Only a span is kept, so the layout's rows must outlive the dialog. The layout object itself
    // may be a temporary, as in add_group_options.
    OptionPanel(const editor::OptionLayout& layout, std::string_view title, int width, int label_width = 50)
        : DialogPanel{layout.panel, title, width, label_width}, rows_{layout.rows} {}

    // The answer refers to the row in the layout, so it stays valid after the span has moved on.
    // There must be a row left: front() of an empty span is undefined, and only finish() checks
    // the count, from the other side.
    const OptionRow& take_row() {
        const OptionRow& row = rows_.front();
        rows_ = rows_.subspan(1);
        return row;
    }

    // Answers the last field; of radio buttons there are `across` to a line.
    FieldBuilder& add_rows(size_t count, int across = 1) {
        while (count-- > 0) add_row(take_row(), across);
        // Looked up again by name so that the caller can chain settings onto the field just added,
        // as add_field_data does with size and with.
        return field(fields().back().name());
    }

    void add_framed_rows(std::string_view title, size_t count) {
        begin_frame(title);
        add_rows(count);
        end_frame();
    }

    // Half of the rows on the left and half on the right.
    void add_two_columns(size_t count, int label_width = 0) {
        // column() replaces the edges and the label width, so the present ones are noted first and
        // put back at the end.
        const int top = next_row(), outer_left = left(), outer_right = right(), outer_labels = field_col() - left();
        // With edges at 4 and 176 the middle is 90: the left column ends at 87 and the right one
        // starts at 93.
        const int middle = (outer_left + outer_right) / 2;
        column(top, outer_left, middle - 3, label_width);
        // The left column is filled first and gets the odd row: of 5 rows, 3 go left and 2 go
        // right.
        add_rows((count + 1) / 2);
        // Must be read before the second column starts, because that sets the next row back to the
        // top.
        const int bottom = next_row();
        column(top, middle + 3, outer_right, label_width);
        add_rows(count / 2);
        // Whatever follows goes below the longer column. Comparing the two ends is needed because
        // rows may differ in height, so the side with more rows need not be the longer one.
        column(std::max(bottom, next_row()), outer_left, outer_right, outer_labels);
    }

    // Radio buttons and check boxes added so far hand control to the editor when they are chosen.
    void report_choices() {
        // Goes by the kind in each record and not by the row's conversion, since a letter row may
        // have become either radio buttons or a check box. Fields added after this call are not
        // touched, so it belongs after the last add_rows.
        for (const FieldBuilder& each : fields()) {
            const ControlKind kind = each.record()[field_def::ctrl_type];
            if (kind == ControlKind::radio_button || kind == ControlKind::check_box)
                each.record().set(field_def::prog_ctrl, ProgramControl::if_selected);
        }
    }

    // Takes the place of the base class's finish for dialogs made from a layout. A list of buttons
    // passed in replaces OK and Cancel altogether.
    void finish(const std::vector<Button>& buttons = {{"OK", key::enter}, {"Cancel", key::escape}}) {
        // Rows left over mean that the counts in the function that built the dialog no longer fit
        // its layout. The check stands before add_to_file, so an incomplete dialog is not added,
        // and the message names the first row left out.
        if (!rows_.empty()) throw std::logic_error{"a dialog lacks the row " + std::string{rows_.front().label}};
        button_row(buttons);
        add_to_file(*this);
    }

private:
    // The conversion of the row alone decides the kind of field; `across` matters only to radio
    // buttons.
    void add_row(const OptionRow& row, int across) {
        if (row.key != key::none) control_keys({row.key});
        switch (row.conversion) {
        case Conversion::text: add_text(row); break;
        case Conversion::number: number_row(row.label, row.place); break;
        // The picture has one place for a sign and three for digits.
        case Conversion::signed_number: number_row(row.label, row.place).picture("-ZZ9"); break;
        case Conversion::key_code:
            // Not numeric: it shows the key's name while it waits for another.
            entry_row(row.label, row.place).size(key_code_width);
            // Makes F2 work wherever a key code row appears. The line that explains it,
            // key_code_hint, is left to the caller.
            control_keys({key::f2});
            break;
        case Conversion::letter: row.has_radio_buttons() ? add_radio_buttons(row, across) : add_letter_box(row); break;
        default: check_row(row.label, row.place);
        }
    }

    void add_text(const OptionRow& row) {
        FieldBuilder& entry = entry_row(row.label, row.place);
        // An item no longer than a Name gets a box in proportion to its length: 4 characters give
        // 8 + 5 * 4 = 28. Longer items keep the width from entry_row.
        if (row.place.length <= Name::size) entry.size(8 + 5 * row.place.length);
    }

    // Needs two choices at least; only the first two are read.
    void add_letter_box(const OptionRow& row) {
        // The second choice counts as the ticked state unless its letter is "n". Choices showing
        // "n" and "y" are passed on as "y", "n", and so are "y" and "n"; choices "a" and "b" are
        // passed as "b", "a".
        const std::string absent{row.shown_letter(row.choices[0])}, present{row.shown_letter(row.choices[1])};
        if (present == "n") check_row(row.label, row.place, absent, present);
        else check_row(row.label, row.place, present, absent);
    }

    void add_radio_buttons(const OptionRow& row, int across) {
        // A deque, because emplace_back leaves references to its earlier strings valid. In a
        // vector the second string of a pair could move the caption that is still in use.
        std::deque<std::string> texts;
        std::vector<Choice> choices;
        for (const editor::PropertyOption& option : row.choices) {
            // The label stands in for a missing text. With an empty text and the label "left", the
            // button reads "Left".
            std::string& caption = texts.emplace_back(option.text.empty() ? option.label : option.text);
            caption[0] = static_cast<char>(std::toupper(caption[0]));
            choices.push_back({caption, texts.emplace_back(1, row.shown_letter(option))});
        }
        choice_rows(row.label, row.place, choices, across);
    }

    // The rows not yet taken. take_row shortens the span from the front, and finish insists that
    // it is empty.
    std::span<const OptionRow> rows_;
};

// For layouts that need no frames or columns: the count comes from the layout itself, so a row
// added there appears without a change here.
void add_plain_options(const editor::OptionLayout& layout, std::string_view title, int width, int across = 1) {
    OptionPanel dialog{layout, title, width, 70};
    dialog.add_rows(layout.rows.size(), across);
    dialog.finish();
}

void add_appearance() {
    // The counts here must add up to the rows of the layout, 3 + 5 = 8, and the same holds for the
    // other dialogs that name their counts.
    OptionPanel dialog{layouts::appearance, "Panel appearance", 230, 40};
    dialog.add_rows(3, 3);
    dialog.add_two_columns(5);
    dialog.finish();
}

void add_panel_support() {
    OptionPanel dialog{layouts::support, "Panel help and message", 190, 40};
    dialog.add_framed_rows("Help", 3);
    dialog.add_framed_rows("Message", 3);
    dialog.text_row(key_code_hint);
    dialog.finish();
}

void add_cursor_keys() {
    OptionPanel dialog{layouts::cursor_keys, "Cursor keys", 160};
    dialog.add_two_columns(layouts::cursor_keys.rows.size(), 48);
    dialog.text_row(key_code_hint);
    dialog.finish();
}

void add_text_options() {
    OptionPanel dialog{layouts::text_options, "Text options", 180};
    dialog.add_two_columns(layouts::text_options.rows.size());
    dialog.finish();
}

void add_sizing() {
    OptionPanel dialog{layouts::sizing, "Panel sizing", 180};
    // Two rows side by side in a frame: add_two_columns puts one on each side.
    const auto frame_pair = [&](std::string_view title) {
        dialog.begin_frame(title);
        dialog.add_two_columns(2, 26);
        dialog.end_frame();
    };
    frame_pair("Cell size in pixels");
    dialog.add_rows(1, 2);

    dialog.begin_frame("Division of the font's cell");
    // These two rows are taken directly and do not pass through add_row, so their conversion and
    // key are not looked at. The frames before and after depend on exactly two being taken here.
    for (int axis = 0; axis < 2; ++axis) {
        const OptionRow& row = dialog.take_row();
        dialog.combo_row(row.label, row.place, {std::begin(layouts::divisions), std::end(layouts::divisions)});
    }
    dialog.end_frame();

    frame_pair("Total size");
    dialog.add_rows(1, 3);
    // Stands after the last add_rows, so that the radio buttons and check boxes of the whole
    // dialog are covered, and before finish, which adds the dialog to the file.
    dialog.report_choices();
    dialog.finish();
}

void add_field_display() {
    OptionPanel dialog{layouts::field_display, "Display options", 160};
    dialog.add_rows(4, 2);
    dialog.begin_frame("Size in tenths of a cell");
    dialog.add_two_columns(2, 26);
    dialog.end_frame();
    dialog.finish();
}

void add_field_input() {
    OptionPanel dialog{layouts::field_input, "Input options", 270};
    dialog.add_rows(3, 3);
    dialog.add_two_columns(6, 46);
    dialog.finish();
}

void add_field_data() {
    constexpr int value_col = 60;
    OptionPanel dialog{layouts::field_data, "Program data", 130};
    dialog.text_row("Tick what is not to be worked out for you.");
    dialog.skip(1);
    // The layout must alternate: a check box, then the value that it fixes, and one more row after
    // all pairs. That makes 2 * fixed_value_count + 1 rows.
    for (size_t pair = 0; pair < layouts::fixed_value_count; ++pair) {
        // Both fields of a pair share this line. The line below is noted now, because each call of
        // column() sets the position anew.
        const int row = dialog.skip(look::row_step);
        const int below = dialog.next_row();
        dialog.column(row, look::margin, value_col, 0);
        dialog.add_rows(1).with(field_def::prog_ctrl, ProgramControl::if_selected);
        dialog.column(row, value_col, dialog.record()[panel_def::width], 0);
        dialog.add_rows(1).size(30).with(field_def::init_nums, YesNo::no);
        // Back to the left edge and below the pair, ready for the next pair or for the closing
        // row.
        dialog.column(below, look::margin, 2 * value_col, 0);
    }
    dialog.add_rows(1);
    dialog.finish();
}

void add_field_support() {
    OptionPanel dialog{layouts::field_support, "Field help and message", 190, 40};
    dialog.add_framed_rows("Help", 3);
    dialog.add_rows(1);
    dialog.text_row(key_code_hint);
    dialog.finish();
}

void add_group_options() {
    // A named local, because the dialog only views the rows and reads them until finish.
    constexpr auto rows = layouts::group_rows(group_def::colr);
    OptionPanel dialog{layouts::group(rows), "Group options", 220, 26};
    dialog.add_rows(3, 3);
    dialog.add_two_columns(2);
    // This list replaces the default buttons, so OK and Cancel have to be given again.
    dialog.finish({{"~Place (F3)", editor::place_group_key}, {"OK", key::enter}, {"Cancel", key::escape}});
}

void add_repeat_options() {
    OptionPanel dialog{layouts::repeat, "Repeat group options", 160};
    dialog.add_two_columns(4, 32);
    dialog.add_rows(2, 2);
    dialog.finish({{"~Place (F2)", editor::place_repeat_key}, {"OK", key::enter}, {"Cancel", key::escape}});
}

void add_control_keys() {
    namespace keys = layouts::control_keys;
    DialogPanel dialog{keys::panel, "Control keys", 160};
    // No OptionRow is involved here, so nothing else makes F2 and F3 control keys of this dialog.
    dialog.control_keys({key::f2, key::f3});
    dialog.list_rows({{"CODE", "Key code", keys::code, 60}, {"MARK", "Without validation", keys::mark, 78}},
                     keys::count, 12);
    // The mark is set with F3, as the text below the list says, and not typed.
    dialog.field("MARK").display_only();
    dialog.text_row(key_code_hint);
    dialog.text_row("F3 marks a key that returns without validation.");
    dialog.finish();
}

void add_field_values() {
    namespace values = layouts::field_values;
    DialogPanel dialog{values::panel, "Field values", 170, 30};
    dialog.begin_frame("Range");
    dialog.entry_row("~Low:", values::low);
    dialog.entry_row("~High:", values::high);
    dialog.end_frame();
    dialog.list_rows({{"VALUE", "Discrete values", values::value(0), 148}}, values::count, 10);
    dialog.finish();
}

void add_menu_editor() {
    namespace line = editor::menu_line;
    DialogPanel dialog{editor::menu_dialog, "Menu", 280};
    dialog.control_keys({key::f2, key::f3, key::f4, key::f5});
    dialog.list_rows({{"TEXT", "Text", line::text, 110},
                      {"ID", "Id", line::id, 20},
                      {"KEY", "Key", line::accelerator, 20},
                      {"MARK", "No edit", line::mark, 26},
                      {"NAME", "Name", line::name, 82}},
                     line::count, 16);
    // The order of these two statements matters: MARK takes over the id that KEY was given, and
    // only then does KEY get its fixed one. The other way round both would have
    // accelerator_field_id.
    dialog.field("MARK").display_only().with(field_def::id, dialog.field("KEY").id());
    dialog.field("KEY").with(field_def::id, line::accelerator_field_id);
    dialog.text_row("Put one = in front of an option for each level below the menu bar. A - alone is a separator.");
    dialog.text_row(
        "F2 inserts a line, F3 deletes it, F4 takes its key from the next key that you press, F5 marks it.");
    // Not finish(), because the OK button must exist before its type can be changed, and must be
    // changed before the dialog is added to the file.
    dialog.button_row({{"~OK", key::enter}, {"Cancel", key::escape}});
    // Enter in a line leads to the next line.
    dialog.field("OK").with(field_def::type, FieldType::regular_button);
    add_to_file(dialog);
}

} // namespace

// A layout with more rows than its function takes throws out of here, so the dialogs after it are
// not added.
void add_option_panels() {
    add_appearance();
    add_plain_options(layouts::input, "Panel input options", 140);
    add_plain_options(layouts::numeric, "Numeric options", 120);
    add_plain_options(layouts::cursor_control, "Cursor control", 170, 2);
    add_panel_support();
    add_control_keys();
    add_cursor_keys();
    add_plain_options(layouts::panel_data, "Panel data", 130);
    add_text_options();
    add_sizing();
    add_plain_options(layouts::toolbar, "Toolbar options", 120);

    add_field_display();
    add_field_input();
    add_field_data();
    add_field_support();
    add_group_options();
    add_repeat_options();
    add_field_values();
    add_menu_editor();
}

} // namespace wyn::client
