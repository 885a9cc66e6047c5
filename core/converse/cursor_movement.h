// Where the Up and Down keys take the cursor.
#pragma once

namespace wyn {

// The id of the enterable field on the nearest line below or above the panel cell; else the current field's.
int field_below(int row, int col);
int field_above(int row, int col);

} // namespace wyn
