// Panels and menus that the program carries in its own data and installs with SET-RECORD.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

// `items` is the caller's list: a name, a stored record and two more bytes for each language, then 0xFF.
ReturnCode set_record(const uint8_t* items, int language);

void release_record_panels();

} // namespace wyn
