#include "formsfront/page_setup.h"

#include "formsfront/call_blocks.h"
#include "formsfront/chosen_printer.h"
#include "formsfront/design_form.h"
#include "formsfront/library_calls.h"
#include "formsfront/page_setup_panel.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn::forms {
namespace {

namespace dialog = page_setup_panel;

// The panel is given areas of the front end's own first; its first converse takes those behind the record instead.
struct OwnAreas {
    std::array<uint8_t, dialog::field_area_length> fields;
    std::array<uint8_t, dialog::attribute_area_length> colours;
    std::array<uint8_t, dialog::attribute_area_length> types;
};
OwnAreas own_areas;

void give_own_areas() {
    own_areas = {};
    call_with_area(Function::set_panel_fields, own_areas.fields);
    call_with_area(Function::set_panel_colors, own_areas.colours);
    call_with_area(Function::set_panel_types, own_areas.types);
}

// The converse block, whose field area still holds what the dialog showed the last time.
const RecordBuffer& page_setup_record() {
    const RecordBuffer& record = converse_block();
    record.set(converse_data::field_len, dialog::field_area_length);
    record.set(converse_data::colr_len, dialog::attribute_area_length);
    record.set(converse_data::type_len, dialog::attribute_area_length);
    record.set(converse_data::next_panel, dialog::name);
    return record;
}

void end_page_setup_record(const RecordBuffer& record) {
    record.set(converse_data::field_len, 0);
    record.set(converse_data::colr_len, 0);
    record.set(converse_data::type_len, 0);
    clear_data_parts(record);
    clear_data_parts(window_block());
}

// Where that field of the current panel keeps its value in the field area; empty when the panel has no such field.
Bytes field_offset_by_id(Bytes field_area, int id) {
    const RecordBuffer field{field_def::layout};
    field.set(field_def::id, id);
    if (call(Function::get_field_def, field) != rc::ok) return {};
    return slice(field_area, as_size(field[field_def::prog_off]), as_size(field[field_def::prog_len]));
}

void fill_field(Bytes field_area, int id, std::string_view value) {
    copy_padded(field_offset_by_id(field_area, id), value, 0);
}

// In millimetres, as far as the printer can print; 0 while there is no printer.
void fill_paper_size_fields(Bytes field_area) {
    const auto millimetres = [](int measure) {
        return std::to_string(printer.context ? GetDeviceCaps(printer.context, measure) : 0);
    };
    fill_field(field_area, dialog::paper_width, millimetres(HORZSIZE));
    fill_field(field_area, dialog::paper_height, millimetres(VERTSIZE));
}

void fill_orientation_fields(Bytes field_area) {
    const auto switch_for = [](int orientation) { return printer.settings.dmOrientation == orientation ? "1" : "0"; };
    fill_field(field_area, dialog::portrait, switch_for(DMORIENT_PORTRAIT));
    fill_field(field_area, dialog::landscape, switch_for(DMORIENT_LANDSCAPE));
}

void fill_printer_name_field(Bytes field_area, bool printer_was_chosen) {
    panel_definition(dialog::name);
    if (printer_was_chosen) fill_field(field_area, dialog::printer_name, printer.name);
}

// A cancelled choice leaves the printer as it was, and shows it again.
void page_setup_key(Bytes field_area) {
    const bool printer_was_chosen = choose_printer();
    fill_paper_size_fields(field_area);
    fill_orientation_fields(field_area);
    fill_printer_name_field(field_area, printer_was_chosen);
}

// True for Enter.
bool converse_until_left(const RecordBuffer& record) {
    while (call(Function::converse_panel, record) == rc::ok) {
        const KeyCode pressed = record[converse_data::key];
        if (pressed == key::enter || pressed == key::escape) return pressed == key::enter;
        if (pressed == dialog::choose_printer_key) page_setup_key(converse_data::areas(record.view()).field);
    }
    return false;
}

} // namespace

void converse_page_setup() {
    const RecordBuffer& window = window_block(); // its title is what the last call left there
    clear_data_parts(window);
    window.set(window_def::panel_name, dialog::name);
    if (call(Function::open_window, window) != rc::ok) return;
    panel_definition(dialog::name);
    give_own_areas();

    const RecordBuffer& record = page_setup_record(); // the library uses it for as long as the window is open
    const bool accepted = converse_until_left(record);
    record.set(converse_data::key, 0);
    call(Function::close_window);
    if (accepted && printer.context) show_page_outline(printer.context);
    end_page_setup_record(record);
}

} // namespace wyn::forms
