#include "controls/colours/field_colour.h"

#include "core/configuration/options.h"
#include "core/converse_record/converse_record.h"
#include "fields/records/field_items.h"
#include "fields/records/program_data.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// A list box has one item, and asking for an occurrence would change which entry it says is selected.
int item_occurrence() {
    const bool is_list = current.field[field_def::ctrl_type] == ControlKind::list_box;
    return is_list ? any_list_entry : current.field[field_def::occurrence];
}

// A colour that DISPLAY-FIELD brings is kept, since the record it came in is gone by the next display.
uint8_t program_colour() {
    const uint8_t colour = repeat_field_attribute(FieldAttribute::colour);
    if (colour != 0 && converse_state.save_mode != SaveMode::normal)
        add_field_item(ItemKind::attribute, item_occurrence()).colour = colour;
    return colour;
}

uint8_t kept_colour() {
    const FieldItem* item = find_field_item(ItemKind::attribute, item_occurrence());
    return item != nullptr ? item->colour : 0;
}

} // namespace

uint8_t effective_colour(uint8_t colour) {
    if (colour == 0 && !drawing.printing()) colour = current.panel[panel_def::colr];
    return colour != 0 ? colour : current.window[window_def::colr];
}

uint8_t field_color(FieldColour kind) {
    const bool from_program = has_attribute_area(FieldAttribute::colour);
    if (kind == FieldColour::program_only) return from_program ? program_colour() : 0;

    uint8_t colour = from_program ? program_colour() : kept_colour();
    if (colour == 0) colour = current.field[field_def::colr];
    return kind == FieldColour::effective ? effective_colour(colour) : colour;
}

uint8_t effective_cursor_colour(uint8_t field_cursor_colour) {
    if (main_options().current_field_colour != 0) return main_options().current_field_colour;
    if (current.panel[panel_def::no_current_colour]) return 0;
    return field_cursor_colour != 0 ? field_cursor_colour : current.panel[panel_def::cur_fld_colr];
}

} // namespace wyn
