// The library works on a current window, panel and item. The selectors set them (select_window_by_id,
// select_panel, select_field and their kind); everything else reads them. `current.field[...]` follows the
// selection, while a copy (`const Field field = current.field;`) stays with the one field.
#pragma once

#include "core/memory/restore.h"
#include "core/panels/panel.h"
#include "core/window_table/window.h"

namespace wyn {

struct CurrentObjects {
    Window window;
    Panel panel;
    Field field;
    Static static_item;
    Group group;
    Repeat repeat;

    void reset() { *this = {}; }
};

inline CurrentObjects current;

} // namespace wyn
