// The panels of the value editors and resource lists, and how much they hold. Their source in wyn.pan shares this.
#pragma once

#include "wyn/name.h"

namespace wyn::editor::value_panel {

inline constexpr Name labelled_list{"$propcur"}, plain_list{"$propctr"}, list_items{"$prophor"}, long_text{"$propmul"},
    range{"$proprng"}, resources{"$propfnt"};

// The field data are rows of cells of this length: a label and a value, or a value alone.
inline constexpr int cell_length = 30;
inline constexpr int labelled_rows = 20;
inline constexpr int plain_rows = 200;
inline constexpr int list_items_length = 3000;
inline constexpr int long_text_length = 11'000;
inline constexpr int range_label_width = 44; // in cells

inline constexpr int resource_row_length = 60;
inline constexpr int resource_rows = 500;

inline constexpr Name popup{"$fontmen"}, popup_menu{"$menu002"};
enum class PopupOption { none, create, change, remove, preview };

} // namespace wyn::editor::value_panel
