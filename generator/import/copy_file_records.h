// Finding the stored records that a copy file carries as hexadecimal literals (docs/templates.md).
#pragma once

#include "wyn/name.h"

#include <vector>

namespace wyn::generator {

struct CarriedRecord {
    Name name;
    std::vector<uint8_t> bytes; // as a panel file stores them
};

// The panels, toolbars and menus of the text, in its order. One that the library could not load is left out.
std::vector<CarriedRecord> records_in_copy_file(std::string_view text);

} // namespace wyn::generator
