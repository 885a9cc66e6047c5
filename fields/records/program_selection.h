// What the program's state area and field data say about the selection of the current list box or choice button.
#pragma once

namespace wyn {

// The entry (from 1; 0 for none) that is selected once the program's areas have had their say, given the one
// selected so far. A choice button is a list of one entry. Brings those areas into agreement.
int selected_list_entry(int entries, int selected_so_far);

} // namespace wyn
