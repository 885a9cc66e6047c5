// How far each style of border reaches around the rectangle that it frames.
#pragma once

#include "controls/borders/field_border.h"

#include <windows.h>

namespace wyn {

// In the arguments of draw_field_border. Empty for an outline around a combo box, which gets none.
RECT border_area(int row, int column, int width, int height, BorderStyle style);

// One of the ten styles 'a' to 'e' and 'A' to 'E'.
constexpr bool is_box(BorderStyle style) {
    return (style >= BorderStyle::thick_box && style <= BorderStyle::thick_rimmed_box) ||
           (style >= BorderStyle::line_box && style <= BorderStyle::rimmed_box);
}

} // namespace wyn
