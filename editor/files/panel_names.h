// Asking the user for the name of a panel. No name means that the dialog was cancelled.
#pragma once

#include "wyn/name.h"

#include <optional>

namespace wyn::editor {

// From those of the user's file.
std::optional<Name> choose_panel_dialog();
void forget_chosen_panel_row();

// Warns of a name that the user's file already has.
std::optional<Name> ask_new_panel_name();
// Asks only when the user's file has such a record.
bool user_lets_replace(Name record);

} // namespace wyn::editor
