// Asking the user for a file: with the common dialogs, or with the editor's own where those are switched off.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn::editor {

struct ChooserOptions {
    bool for_saving = false;
    bool keep_directory = false; // the working directory stays as it was
};

// Answers the path, or nothing when the user cancels.
std::optional<std::string> choose_file_of_type(std::string_view extension, ChooserOptions options = {});
// These make the chosen file the user's panel file, and ask until one opens or the user cancels.
bool choose_panel_file(ChooserOptions options = {});
bool new_file_dialog();

// Whether the user goes on with a name that has no extension.
bool check_file_extension(std::string_view name);

} // namespace wyn::editor
