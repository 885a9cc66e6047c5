// Visual styles.
#pragma once

#include <windows.h>

#include <optional>

namespace wyn {

// Asked of Windows once.
bool theme_active();
void switch_theme_off(HWND window);
// The border colour of themed entry controls.
std::optional<COLORREF> theme_border_colour(HWND window);

enum class ThemedChoice { radio_button, check_box };
void draw_themed_choice(HWND window, HDC dc, const RECT& box, ThemedChoice kind, bool marked, bool disabled);
// The hot or pressed look of a toolbar button; false when visual styles have none.
bool draw_themed_button(HWND window, HDC dc, const RECT& area, bool pressed);

} // namespace wyn
