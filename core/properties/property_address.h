// Which bytes of a definition a property names, and a copy of the definition with room made for writing them.
#pragma once

#include "wyn/records/property.h"

#include <optional>
#include <vector>

namespace wyn {

struct PropertyAddress {
    Part part = Part::character;
    VarItem item{0}; // in the variable part
    size_t offset = 0;
    size_t length = 0;
    PropertyFormat format = PropertyFormat::text;
    PropertyVarAction var_action = PropertyVarAction::none;

    size_t end() const { return offset + length; }
};

// None when the key names no part, or an item that the definition lacks.
std::optional<PropertyAddress> address_of(RecordView property, RecordView definition);
// The part or item in which the address counts.
Bytes addressed_range(RecordView definition, const PropertyAddress& address);

// What lies behind the last item of a variable part.
enum class Remainder { spare_room, data };

// A record of its own in which the addressed bytes exist or, for a deletion, are gone. New bytes are zero. Empty when
// the definition would be longer than an entry can be.
std::vector<uint8_t> reshaped_copy(RecordView definition, const PropertyAddress& address, Remainder remainder);

} // namespace wyn
