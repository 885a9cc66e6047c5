#include "fields/records/program_data.h"

#include "core/panels/panel_definition.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "fields/records/field_queries.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// The scroll bars of a group belong to it, but have no occurrences.
Repeat repeat_of_data(const Field& field) { return is_scroll_bar_field(field) ? Repeat{} : repeat_of(field); }

const ProgramArea& panel_area(FieldAttribute kind) {
    const PanelRuntimeArea& runtime = current.field.panel().runtime();
    return kind == FieldAttribute::colour ? runtime.colr_data : runtime.type_data;
}

const BlockArea& block_area(const RepeatExtensionSlot& slot, FieldAttribute kind) {
    return kind == FieldAttribute::colour ? slot.colr_data : slot.type_data;
}

uint8_t panel_area_byte(FieldAttribute kind, int64_t bytes_further) {
    const int64_t number = field_program_number();
    return number == 0 ? 0 : load<uint8_t>(panel_area(kind).at(number - 1 + bytes_further, 1), 0);
}

// `index` counts the group's occurrences from 0.
uint8_t occurrence_byte(FieldAttribute kind, const Repeat& repeat, int64_t index) {
    const int fields = repeat[repeat_def::fld_cnt];
    const RepeatExtensionSlot* slot = slot_of(repeat);
    if (slot == nullptr) return panel_area_byte(kind, index * fields);
    const BlockArea& block = block_area(*slot, kind);
    if (block.source == BlockSource::panel_area)
        return slot->holds(index) ? panel_area_byte(kind, (index - slot->block_disp) * fields) : 0;
    // Unlike its field data, a group's own colour and type areas cover all of its occurrences.
    return load<uint8_t>(block.own.at(index * fields + field_program_number() - slot->program_number, 1), 0);
}

} // namespace

int32_t field_program_offset(const Field& field) {
    if (field[field_def::prog_off] >= 0) return field[field_def::prog_off];
    const int64_t into_group = int64_t{visible_occurrence(field) - 1} * repeat_of(field)[repeat_def::prog_len];
    return static_cast<int32_t>(field[field_def::prog_off_l] + into_group);
}

int32_t field_program_number(const Field& field) {
    return field[field_def::prog_num] >= 0 ? field[field_def::prog_num] : field[field_def::prog_num_l];
}

Bytes field_data_address(const Field& field) {
    if (supplied_data.is_for(field) && !supplied_data.value.empty()) return supplied_data.value;
    if (const Repeat repeat = repeat_of_data(field))
        return repeat_value_at(field, repeat, repeat[repeat_def::vert_disp]);
    return field.panel().runtime().field_data.at(field_program_offset(field), as_size(field[field_def::prog_len]));
}

bool has_attribute_area(FieldAttribute kind) {
    if (supplied_data.is_for(current.field)) return kind == FieldAttribute::colour || supplied_data.type;
    if (field_program_number() == 0) return false;
    const RepeatExtensionSlot* slot = slot_of(repeat_of_data(current.field));
    return panel_area(kind) || (slot != nullptr && block_area(*slot, kind).own);
}

uint8_t repeat_field_attribute(FieldAttribute kind, int occurrence) {
    const bool wants_type = kind == FieldAttribute::type;
    if (supplied_data.is_for(current.field)) return wants_type ? supplied_data.type.value_or(0) : supplied_data.colour;
    const Repeat repeat = repeat_of_data(current.field);
    if (!repeat) return panel_area_byte(kind, 0);
    if (occurrence == own_occurrence) occurrence = repeat[repeat_def::vert_disp] + visible_occurrence();
    const bool exists = occurrence <= occurrence_count(repeat);
    const bool disabled = has_misc_options(repeat) && repeat[repeat_def::disabled];
    if (wants_type && (!exists || disabled)) return no_such_occurrence;
    return exists ? occurrence_byte(kind, repeat, std::max(occurrence, 1) - 1) : 0;
}

Bytes field_state_byte(int entry) {
    const Field& field = current.field;
    const int64_t number = field_program_number();
    if (number == 0 || entry < 1) return {};
    int64_t offset = number + entry - 2;
    const Repeat repeat = repeat_of_data(field);
    if (repeat && field[field_def::ctrl_type] != ControlKind::list_box) {
        offset += repeat[repeat_def::vert_disp];
        // Paging can take a group beyond the occurrences that the program's area was laid out for.
        if (offset >= panel_program_count()) return {};
    }
    return field.panel().runtime().state_data.at(offset, 1);
}

} // namespace wyn
