// Giving the fields of the current panel their places in the program's data: PROG-OFF and PROG-NUM. Across a set
// of panels, fields of one name share a place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wyn {

// The names laid out so far in a set of panels.
struct LayoutPools {
    struct Entry {
        std::string name;
        int32_t offset = -1; // none yet
        int32_t number = 0;  // none yet
        int row_length = 0;
    };

    bool share_offsets = true;
    bool share_numbers = true;
    std::vector<Entry> entries;
};

// Without pools nothing is shared. False when an offset went negative.
bool layout_program_offsets(int32_t start, LayoutPools* pools = nullptr);
void layout_program_numbers(int32_t start, LayoutPools* pools = nullptr);

// LAYOUT-PROGRAM-DATA: lays the current panel out behind the earlier panels of the set.
void auto_layout();
void end_layout_set();

} // namespace wyn
