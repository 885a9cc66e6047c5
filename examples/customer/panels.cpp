// customer.pan: the entry form. Its fields lie in the program's data in the order in which they are added.
#include "tools/panel_builder/panel_source.h"

namespace wyn::client {
namespace {

// The cells are 2 by 4 pixels.
constexpr int label_col = 14;
constexpr int field_col = 62;
constexpr int row_step = 8;

// Returns the entry, not the label, so whatever the caller chains on applies to the entry. The
// label is placed one cell lower than the entry.
FieldBuilder& labelled_entry(PanelBuilder& form, int row, std::string_view label, std::string_view name) {
    form.label(label).at(row + 1, label_col);
    return form.entry(name).at(row, field_col).with(field_def::bor_type, Border::flat);
}

} // namespace

// Moving, adding or removing a field here shifts the data of those after it, so the program's
// record has to change with it.
void describe_panel_file() {
    PanelBuilder form{"CUSTOMER"};
    form.title("New customer")
        .dialog_font()
        .cell(2, 4)
        .size(216, 89)
        .with(panel_def::win_bor_type, WindowBorder::dialog);

    int row = 8;
    form.group().frame("Customer").at(4, 7).size(202, 46);
    labelled_entry(form, row, "Name:", "NAME").size(140).length(30).required();
    // The row is advanced inside the argument, giving 8, 16, 24, 32 and 40 for the five entries.
    labelled_entry(form, row += row_step, "City:", "CITY").size(100).length(20);
    labelled_entry(form, row += row_step, "Customer since:", "SINCE")
        .size(46)
        .picture("MM/DD/YYYY")
        .with(field_def::blank_zero, YesNo::yes);
    labelled_entry(form, row += row_step, "Credit limit:", "CREDIT")
        .size(46)
        .picture("ZZZ,ZZ9.99")
        .with(field_def::justify, Justify::right);
    labelled_entry(form, row += row_step, "Discount:", "DISCOUNT")
        .size(20)
        .picture("Z9")
        .range("00", "25")
        .with(field_def::justify, Justify::right);
    // Relies on the row still being 40 from the discount entry, which puts this label at 41. That
    // entry ends at column 62 + 20 = 82, so 85 leaves a gap of three cells.
    form.label("% (0 to 25)").at(row + 1, field_col + 23);

    form.radio_button("INVOICE", "~Invoice", "I").at(58, label_col).size(44, 5);
    form.radio_button("CARD", "Credit ~card", "C").at(58, field_col).size(54, 5);
    form.radio_button("PREPAID", "~Prepaid", "P").at(58, 120).size(44, 5);
    // Refers to the three buttons by the names given above, so a renamed button must be renamed
    // here too.
    form.group({"INVOICE", "CARD", "PREPAID"}).frame("Payment").one_choice().at(54, 7).size(202, 13);

    form.check_box("NEWS", "Send the ~newsletter").at(71, label_col).size(90, 5);

    form.button("OK", key::enter).default_button().at(79, 125).size(40, 7);
    form.button("Cancel", key::escape).at(79, 169).size(40, 7);
    add_to_file(form);
}

} // namespace wyn::client
