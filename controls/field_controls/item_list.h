// What list boxes and combo boxes have in common: a list of texts, which they keep under different messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wyn {

// All work on the control of the current list or combo field.

// The items of a value that the control is to get. That is all of them, and the control is emptied, unless
// SET-PROPERTY has just appended one: then it is that one alone. A combo box's first piece is not an item.
std::vector<std::string> take_items_to_load(std::string_view value);

// None when the control has no such item.
std::optional<std::string> control_item_text(int index);

} // namespace wyn
