// The field data of the font dialog. Its source in wyn.pan shares this.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor::font_panel {

inline constexpr Name panel{"$fontpan"};
inline constexpr Text face = dialog_item(0, 30), width = dialog_item(30, 2), height = dialog_item(32, 2),
                      weight = dialog_item(34, 1), italic = dialog_item(35, 1), strike_out = dialog_item(36, 1),
                      underline = dialog_item(37, 1), width_increment = dialog_item(38, 2),
                      rotation = dialog_item(40, 3);
inline constexpr size_t length = 43;

} // namespace wyn::editor::font_panel
