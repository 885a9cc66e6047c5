// The order of a layout: a field by itself, or a whole group or repeat group at its first field.
#pragma once

#include "core/panels/panel.h"

#include <functional>

namespace wyn {

struct LayoutUnit {
    enum Kind { single, group, repeat } kind = single;
    std::vector<Field> fields; // in the order of the fields area; never empty
};

// Of the current panel's fields that take part.
std::vector<LayoutUnit> layout_units(const std::function<bool(const Field&)>& takes_part);

// Those of the rows that are scrolled out of view, which have no fields but do have data.
int64_t hidden_occurrences(const Repeat& repeat);

} // namespace wyn
