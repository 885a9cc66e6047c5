// The names laid out so far in a set of panels, with the places they were given.
#pragma once

#include "core/panels/panel.h"

#include <deque>
#include <optional>
#include <string>

namespace wyn {

struct PooledName {
    std::string name;
    std::optional<int64_t> offset{};
    std::optional<int64_t> number{};
    int row_length = 0; // of the repeat group in which the name was laid out
};

struct LayoutPools {
    bool share_offsets = true;
    bool share_numbers = true;
    std::deque<PooledName> names{};

    // The entry that the field's NAME or USER text names, or else a new one. Null for a field without a name.
    PooledName* entry_for(const Field& field);
};

// The main panel of a set says whether fields of one name share a place. Saving and generating both go by this, so
// that the stored panel agrees with its copy file.
LayoutPools pools_asked_for_by(const Panel& main_panel);

// The subscript in the field's USER text, on a panel that lets that text name program data.
std::optional<int> user_subscript(const Field& field);

} // namespace wyn
