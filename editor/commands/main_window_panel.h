// The quick-edit boxes of the panel "$mainwin": their field data and how the fields are known.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor::main_panel {

inline constexpr Text name_box = dialog_item(0, 30);
inline constexpr Text text_box = dialog_item(30, 500);
inline constexpr Text value_box = dialog_item(530, 30);
inline constexpr Text option_box = dialog_item(560, 30);
inline constexpr size_t data_length = 590;

inline constexpr int value_box_id = 29;
inline constexpr int option_box_id = 30;
inline constexpr int option_box_tab_number = 4;

} // namespace wyn::editor::main_panel
