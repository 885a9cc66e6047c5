// Creating, changing, previewing and deleting the entries of the colour table.
#pragma once

#include <optional>

namespace wyn::editor {

// Number 0 makes a new colour. Answers the number under which it was stored; none when the user cancelled.
std::optional<int> edit_colour(int number);
void preview_colour(int number);
// Asks first; false when the user declined.
bool delete_colour_entry(int number);

} // namespace wyn::editor
