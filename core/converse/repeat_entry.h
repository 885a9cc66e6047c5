// Bringing the row that the program asks for onto the screen, before input in a repeat group begins.
#pragma once

namespace wyn {

// Makes the current field's group current, and leaves the converse record's NEXT-VERT and NEXT-HOR equal to its
// displacements. NEXT-OCCURS and DISP-SW count in the first pass only.
void position_repeat_group(bool first_pass);

} // namespace wyn
