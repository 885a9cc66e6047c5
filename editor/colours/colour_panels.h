// The field data of the colour dialogs, and where their samples are. Their source in wyn.pan shares this.
#pragma once

#include "editor/dialogs/dialog.h"

namespace wyn::editor {

// Of a static, which is known by its place.
struct SamplePlace {
    int row;
    int col;
};

namespace colour_panel {
inline constexpr Name panel{"$colrpan"};
inline constexpr SamplePlace sample{9, 3};
inline constexpr Text name = dialog_item(0, 30), foreground = dialog_item(30, 20), background = dialog_item(50, 20),
                      font_id = dialog_item(70, 3), gradient = dialog_item(73, 20);
inline constexpr size_t length = 93;
// The fields of the foreground, the background and the gradient have this id and the next two.
inline constexpr int first_entry_id = 2;
} // namespace colour_panel

namespace rgb_panel {
inline constexpr Name panel{"$rgbcolr"};
inline constexpr SamplePlace sample{9, 4};
inline constexpr Text red = dialog_item(0, 3), green = dialog_item(3, 3), blue = dialog_item(6, 3);
inline constexpr size_t length = 9;
} // namespace rgb_panel

namespace preview_panel {
inline constexpr Name panel{"$preview"};
inline constexpr SamplePlace sample{1, 2};
} // namespace preview_panel

} // namespace wyn::editor
