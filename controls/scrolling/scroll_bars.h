// Scroll-bar fields, and the position of any scroll bar.
#pragma once

#include "core/window_table/scroll_hooks.h"

namespace wyn {

void create_scrollbar_field();

} // namespace wyn
