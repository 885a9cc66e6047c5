// Where a field's value, colour byte, type byte and state bytes lie in the program's own areas. Always go
// through these routines: they know about repeat groups, their blocks and files, and DISPLAY-FIELD.
#pragma once

#include "core/panels/current.h"

#include <optional>

namespace wyn {

// Includes the occurrence's place among the visible rows, but not the group's displacement.
int32_t field_program_offset(const Field& field = current.field);
// The field's place, from 1, in the colour, type and state areas; 0 for none.
int32_t field_program_number(const Field& field = current.field);

// The PROG-LEN bytes of the occurrence that the field shows now; empty when it has none.
Bytes field_data_address(const Field& field = current.field);

enum class FieldAttribute { colour, type };
inline constexpr int own_occurrence = -1;
// The type byte of an occurrence that does not exist, or of a disabled group.
inline constexpr uint8_t no_such_occurrence = 'r';

// The program has the colour or type area, and the current field has a place in it.
bool has_attribute_area(FieldAttribute kind);
// The program's byte for the current field at an occurrence of its data (from 1); 0 for none.
uint8_t repeat_field_attribute(FieldAttribute kind, int occurrence = own_occurrence);

// The state area's byte for a list entry or visible occurrence (from 1) of the current field; empty when there is none.
Bytes field_state_byte(int entry);

// What DISPLAY-FIELD shows one field from, in place of the program's areas.
struct SuppliedData {
    Field field;
    Bytes value; // empty: the field keeps its own
    uint8_t colour = 0;
    std::optional<uint8_t> type;

    bool is_for(const Field& other) const { return field.id() != 0 && field == other; }
};
inline SuppliedData supplied_data;

} // namespace wyn
