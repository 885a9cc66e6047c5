// The generator's two panels in wyn.pan, and their field data.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::generator {

namespace template_dialog {
inline constexpr Name panel{"$generat"};
inline constexpr size_t data_length = 260;
inline constexpr Text template_name = editor::dialog_item(0, data_length);
inline constexpr KeyCode browse_key = key::f2;
} // namespace template_dialog

namespace progress_panel {
inline constexpr Name panel{"$genpanl"};
inline constexpr size_t data_length = 100;
inline constexpr Text target_name = editor::dialog_item(0, 12);
inline constexpr Text line_count = editor::dialog_item(12, 4);
} // namespace progress_panel

} // namespace wyn::generator
