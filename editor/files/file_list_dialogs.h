// The editor's own dialogs for choosing and naming a file, for when the common dialogs are switched off.
#pragma once

#include <functional>
#include <string_view>

namespace wyn::editor {

// Is given the chosen path. The dialog stays until it answers true, or the user cancels.
using PathTaker = std::function<bool(std::string_view path)>;

bool choose_from_file_list(std::string_view pattern, const PathTaker& take);
bool name_file_in_directory_list(const PathTaker& take);

} // namespace wyn::editor
