// The dialog of the forms front end.
#include "editor/panel_source/editor_panels.h"
#include "formsfront/page_setup_panel.h"

namespace wyn::client {

void add_forms_panels() {
    namespace page = forms::page_setup_panel;
    constexpr Text portrait{Part::fixed, 0, 1};
    constexpr Text landscape{Part::fixed, 1, 1};
    constexpr Text paper_width{Part::fixed, 2, 4};
    constexpr Text paper_height{Part::fixed, 6, 4};
    constexpr Text printer_name{Part::fixed, 10, 40};
    static_assert(printer_name.offset + printer_name.length <= page::field_area_length);

    // All of it is chosen in the print dialog, and only shown here.
    const auto shows = [](FieldBuilder& field, int id) -> FieldBuilder& {
        return field.with(field_def::id, id).display_only();
    };
    DialogPanel dialog{page::name, "Page setup", 180, 34};
    shows(dialog.entry_row("Printer:", printer_name), page::printer_name);
    const int top = dialog.skip(0);
    const int left = dialog.left();
    const int right = dialog.right();

    dialog.column(top, left, 100, 50);
    dialog.begin_frame("Printable area (mm)");
    shows(dialog.entry_row("Width:", paper_width), page::paper_width).size(24);
    shows(dialog.entry_row("Height:", paper_height), page::paper_height).size(24);
    dialog.end_frame();

    dialog.column(top, 106, right, 0);
    dialog.begin_frame("Orientation");
    shows(dialog.check_row("Portrait", portrait, "1", "0"), page::portrait);
    dialog.skip(look::row_step - look::choice_step);
    shows(dialog.check_row("Landscape", landscape, "1", "0"), page::landscape);
    dialog.skip(look::row_step - look::choice_step);
    dialog.end_frame();

    dialog.button_row({{"~Printer...", page::choose_printer_key}, {"OK", key::enter}, {"Cancel", key::escape}});
    for (int id = page::printer_name; const std::string_view button : {"Printer...", "OK", "Cancel"})
        dialog.field(button).with(field_def::id, ++id);
    add_to_file(dialog);
}

} // namespace wyn::client
