// Whether the current radio button, check box or image button is on, and which entry of a list box is selected.
#pragma once

#include <string_view>

namespace wyn {

// Whether a change also goes into the program's state area and field data.
enum class ProgramAreas { update, leave_alone };

// `index` is the 1-based entry of a list box, else the occurrence.
void set_item_selected(bool on, int index, ProgramAreas areas = ProgramAreas::update);
// For a list box the selected entry, for other fields 1; 0 for none.
int is_item_selected();

// The 1-based entry of the current list or combo box that equals the text, 0 for none.
int find_list_entry(std::string_view text);

} // namespace wyn
