#include "formsfront/page_setup.h"

#include "formsfront/chosen_printer.h"
#include "formsfront/design_form.h"
#include "formsfront/library_calls.h"
#include "formsfront/page_setup_panel.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn::forms {
namespace {

namespace dialog = page_setup_panel;

RecordBuffer page_setup_record() {
    RecordBuffer record{short_converse_layout};
    record.set(converse_data::field_len, dialog::field_area_length);
    record.set(converse_data::colr_len, dialog::attribute_area_length);
    record.set(converse_data::type_len, dialog::attribute_area_length);
    record.resize_tail(dialog::field_area_length + 2 * dialog::attribute_area_length);
    record.set(converse_data::next_panel, dialog::name);
    return record;
}

// Of the current panel.
void fill_field(Bytes field_area, int id, std::string_view value) {
    const RecordBuffer field{field_def::layout};
    field.set(field_def::id, id);
    if (call(Function::get_field_def, field) != rc::ok) return;
    copy_padded(slice(field_area, as_size(field[field_def::prog_off]), as_size(field[field_def::prog_len])), value, 0);
}

void fill_page_setup_fields(Bytes field_area, bool printer_was_chosen) {
    if (!panel_definition(dialog::name)) return;
    const auto millimetres = [](int measure) {
        return std::to_string(printer.context ? GetDeviceCaps(printer.context, measure) : 0);
    };
    const auto switch_for = [](int orientation) { return printer.settings.dmOrientation == orientation ? "1" : "0"; };
    fill_field(field_area, dialog::paper_width, millimetres(HORZSIZE));
    fill_field(field_area, dialog::paper_height, millimetres(VERTSIZE));
    fill_field(field_area, dialog::portrait, switch_for(DMORIENT_PORTRAIT));
    fill_field(field_area, dialog::landscape, switch_for(DMORIENT_LANDSCAPE));
    if (printer_was_chosen) fill_field(field_area, dialog::printer_name, printer.name);
}

// True for Enter.
bool converse_until_left(const RecordBuffer& record) {
    while (call(Function::converse_panel, record) == rc::ok) {
        const KeyCode pressed = record[converse_data::key];
        if (pressed == key::enter || pressed == key::escape) return pressed == key::enter;
        if (pressed == dialog::choose_printer_key)
            fill_page_setup_fields(converse_data::areas(record.view()).field, choose_printer());
    }
    return false;
}

} // namespace

void converse_page_setup() {
    const RecordBuffer window{window_def::layout};
    window.set(window_def::panel_name, dialog::name);
    if (call(Function::open_window, window) != rc::ok) return;

    const RecordBuffer record = page_setup_record(); // the library uses it for as long as the window is open
    const bool accepted = converse_until_left(record);
    call(Function::close_window);
    if (accepted && printer.context) show_page_outline(printer.context);
}

} // namespace wyn::forms
