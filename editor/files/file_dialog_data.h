// The field data of the dialogs for panel names and files.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor {

namespace open_panel_dialog {
inline constexpr Name panel{"$openpan"};
inline constexpr int row_count = 600;
inline constexpr int row_length = 28;
inline constexpr int row_name_id = 2;

inline constexpr Text typed_name = dialog_item(0, 8);
// Rows count from 0.
constexpr Text row_name(int row) { return dialog_item(8 + row * row_length, 8); }
constexpr Text row_description(int row) { return dialog_item(16 + row * row_length, 20); }
inline constexpr size_t length = row_name(row_count).offset;
} // namespace open_panel_dialog

namespace new_name_dialog {
inline constexpr Name panel{"$namepan"};
inline constexpr int name_id = 1;
inline constexpr Text name = dialog_item(0, 8);
} // namespace new_name_dialog

// Both stand in for the common dialogs.
namespace file_list_dialog {
inline constexpr Name open_panel{"$filelis"};
inline constexpr Name new_panel{"$newfile"};

inline constexpr Text name = dialog_item(0, 12);
inline constexpr Text directory = dialog_item(12, 68);
inline constexpr Text path = dialog_item(80, 80); // the value of the first list
inline constexpr Text listed_directory = dialog_item(160, 68);
inline constexpr size_t length = 300;

enum TabNumber { name_tab = 1, directory_tab, first_list_tab, second_list_tab };
} // namespace file_list_dialog

namespace control_list_dialog {
inline constexpr Name panel{"$ocxlist"};
inline constexpr Text entry = dialog_item(0, 260); // the control's name, " - " and the path of its file
} // namespace control_list_dialog

} // namespace wyn::editor
