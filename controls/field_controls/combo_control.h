// The control of the current combo field. The first ITEM-LEN bytes of its value are the current text; the
// items follow.
#pragma once

#include <string_view>

namespace wyn {

void create_combo_field(std::string_view value);
void load_combo_items(std::string_view value);
void set_combo_value(std::string_view value);
// From 0; -1 when no item is selected.
int get_combo_selection();
void open_combo_dropdown();
// Does nothing unless the current field is a combo box.
void close_combo_dropdown();

} // namespace wyn
