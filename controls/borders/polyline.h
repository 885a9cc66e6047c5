// Connected lines in the current context. As always in GDI, the last point itself is not drawn.
#pragma once

#include "windows/context/drawing.h"

#include <initializer_list>

namespace wyn {

inline void draw_polyline(HPEN pen, std::initializer_list<POINT> points) {
    const SelectedObject selected{drawing.current_dc, pen};
    Polyline(drawing.current_dc, points.begin(), static_cast<int>(points.size()));
}

} // namespace wyn
