// The field data of the Align dialog.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor::align_panel {

inline constexpr Name name{"$align"};

inline constexpr Text edge = dialog_item(0, 1); // an AlignEdge
inline constexpr Text stacked = dialog_item(1, 1);
inline constexpr Text side_by_side = dialog_item(2, 1);
inline constexpr Text row_gap = dialog_item(3, 2);
inline constexpr Text column_gap = dialog_item(5, 2);
inline constexpr Text same_height = dialog_item(7, 1);
inline constexpr Text same_width = dialog_item(8, 1);
inline constexpr size_t data_length = 9;

} // namespace wyn::editor::align_panel
