// The thick pen of outlines and split lines. What it draws twice is gone again.
#pragma once

#include "windows/owners.h"

namespace wyn {

class [[nodiscard]] InvertingPen : Pinned {
public:
    explicit InvertingPen(HDC dc) : saved_{dc} {
        SelectObject(dc, pen_.get());
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        SetROP2(dc, R2_NOT);
    }

private:
    OwnedPen pen_{CreatePen(PS_SOLID, 3, 0)};
    SavedDc saved_; // behind the pen, so that the pen is deselected before it is deleted
};

} // namespace wyn
