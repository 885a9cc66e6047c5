// Creating, changing, previewing and deleting the entries of the font table.
#pragma once

#include <optional>

namespace wyn::editor {

// Id 0 makes a new font. Answers the id under which it was stored; none when the user cancelled.
std::optional<int> edit_font(int id);
void preview_font(int id);
// Asks first; false when the user declined.
bool delete_font_with_confirm(int id);

} // namespace wyn::editor
