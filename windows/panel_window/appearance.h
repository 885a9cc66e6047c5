// A panel window's title, icon, show state and menus, brought in step with its entry.
#pragma once

#include "core/window_table/window.h"
#include "core/window_table/window_hooks.h"

#include <string>

namespace wyn {

// Without its padding.
std::string window_title(const Window& window);

} // namespace wyn
