// The fonts file, a panel file named "fonts." and the product prefix. It is opened for each use, beside the
// program's own files: it needs no place among them and never becomes the current one.
#pragma once

#include "wyn/bytes.h"
#include "wyn/name.h"
#include "wyn/return_codes.h"

#include <vector>

namespace wyn {

inline constexpr Name font_table_key{"fontsrec"};
inline constexpr Name colour_table_key{"colorrec"};

struct FontsRecord {
    std::vector<uint8_t> bytes; // empty when there is no such file or record
    bool file_refused = false;  // the file is there, but damaged or in use
};

FontsRecord read_fonts_record(Name key);
ReturnCode write_fonts_record(Name key, ConstBytes record);

} // namespace wyn
