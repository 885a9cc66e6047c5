// The panels of the property window, as its code and the source of wyn.pan both see them.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor {

// Every list is this repeat group of its panel.
inline constexpr int list_repeat_id = 1;

namespace grid_panel {
inline constexpr int name_field = 1, value_field = 2;
// Laid over the value while its row is being edited.
inline constexpr int editor_field = 300;
inline constexpr int cell_size = 30;
inline constexpr int row_size = 2 * cell_size;
inline constexpr int max_rows = 300;
constexpr Text name(int row) { return dialog_item(row * row_size, cell_size); }
constexpr Text value(int row) { return dialog_item(row * row_size + cell_size, cell_size); }

inline constexpr int cell_width = 2, cell_height = 8; // pixels
inline constexpr int row_cells = 2;
inline constexpr std::string_view arrow_picture = "401.bmp";
} // namespace grid_panel

namespace choice_panel {
inline constexpr Name name{"$proplst"};
inline constexpr int line_field = 1;
inline constexpr int line_size = 30;
inline constexpr int max_lines = 30;
constexpr Text line(int index) { return dialog_item(index * line_size, line_size); }
} // namespace choice_panel

namespace image_panel {
inline constexpr Name name{"$propico"};
inline constexpr int prefix_field = 1, file_field = 2, text_field = 3, browse_button = 4;
inline constexpr Text prefix = dialog_item(0, 8);
inline constexpr Text file = dialog_item(8, 256);
inline constexpr Text text = dialog_item(264, 500);
inline constexpr size_t data_size = text.offset + text.length;
} // namespace image_panel

} // namespace wyn::editor
