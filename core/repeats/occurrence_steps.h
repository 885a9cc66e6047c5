// Finding the field that the cursor goes to in the occurrence above or below, scrolling the group when it must.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

enum class Direction { up = -1, down = 1 };

enum class Landing {
    first_field,
    nearest_field, // going up, the occurrence's last
    same_column,   // else the first field
};

// Changes the group's VERT-DISP but displays nothing. Answers `from` itself when the cursor cannot move.
Field step_to_occurrence(const Repeat& repeat, const Field& from, Direction direction, Landing landing);

// The last field, in that direction, of the group's run in the tab order.
Field end_of_tab_run(const Repeat& repeat, const Field& from, Direction direction);

} // namespace wyn
