// Keeping the current window's Windows menu in step with its loaded menu (defined in windows/menus). Nothing
// happens in a window that has no Windows window.
#pragma once

#include "core/menus/menu.h"
#include "core/panels/current.h"
#include "wyn/records/window_def.h"

namespace wyn {

// A window that the program keeps off the screen ("y") leaves its Windows menu, if it has one, as it is.
inline bool follows_window_menu() { return current.window[window_def::hide_sw] != ShowState::no_window; }

// Builds every item anew.
void fill_window_menu(const Menu& menu);

enum class MenuChange {
    modified, // but for its owner and its type
    added,
    to_be_removed,
};
// Changes the one item of the option at that position, in a menu that is in tree order.
void apply_menu_option(const Menu& menu, size_t position, MenuChange change);

} // namespace wyn
