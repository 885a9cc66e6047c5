// Hosted controls cannot paint themselves on paper. So the program has them saved as bitmap files one by one, and
// then turns their fields into plain pictures, which can be printed.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

enum class SnapshotStep : int16_t {
    next_field = 0, // saves the field that was current at the last step, and remembers the one that is now
    last_field = 1, // the same, remembering none
    convert = 2,
    clean_up = 3, // deletes the files of the oldest conversion
};

// Answers 1 from a clean-up that leaves no snapshot behind, else 0.
ReturnCode snapshot_image_fields(SnapshotStep step);

} // namespace wyn
