#include "fields/records/selection_state.h"

#include "core/panels/current.h"
#include "core/text/text.h"
#include "fields/records/field_items.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

bool keeps_selection_in_item() { return is_list_box() || current.field[field_def::repeat_id] != 0; }

// DISCRETE holds the value for on and then, if there is one, the value for off.
void store_program_value(bool on) {
    const std::string_view values = current.field[field_def::disc_vals];
    const Bytes value = field_data_address();
    if (!values.empty()) copy_padded(value, slice(values, on ? 0 : value.size()));
}

} // namespace

void set_item_selected(bool on, int index, ProgramAreas areas) {
    // A list box has no entry 0; any other field may name its first occurrence so.
    if (is_list_box() && index < 1) return;
    index = std::max(index, 1);
    if (keeps_selection_in_item()) add_field_item(ItemKind::attribute, index).selected = on;
    if (on || !keeps_selection_in_item()) current.field.set_state(field_state::selected, on);
    if (areas == ProgramAreas::leave_alone) return;

    fill_bytes(field_state_byte(index), static_cast<uint8_t>(on ? YesNo::yes : YesNo::no));
    if (!is_list_box()) store_program_value(on);
}

int is_item_selected() {
    if (!keeps_selection_in_item()) return current.field.has_state(field_state::selected) ? 1 : 0;
    const FieldItem* item = find_field_item(ItemKind::attribute, is_list_box() ? any_list_entry : visible_occurrence());
    if (item == nullptr || !item->selected) return 0;
    return is_list_box() ? item->list_entry : 1;
}

int find_list_entry(std::string_view text) {
    const size_t item_length = std::max<int>(current.field[field_def::item_len], 1);
    const std::string wanted = padded(text, item_length);
    const FieldText value = field_display_text();
    const std::string list =
        value.is_program_data() && value.text.size() <= item_length ? field_initial_text() : value.text;

    // A combo box's list begins with its current text.
    size_t offset = current.field[field_def::ctrl_type] == ControlKind::combo_box ? item_length : 0;
    for (int entry = 1; offset < list.size(); ++entry, offset += item_length)
        if (padded(slice(list, offset, item_length), item_length) == wanted) return entry;
    return 0;
}

} // namespace wyn
