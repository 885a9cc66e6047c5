// Something to print on whose pixels can be looked at.
#pragma once

#include "windows/owners.h"

#include <algorithm>
#include <array>

namespace wyn::test {

// A white sheet of 96 dots to the inch.
class Sheet {
public:
    Sheet() { PatBlt(dc(), 0, 0, side, side, WHITENESS); }

    HDC dc() const { return dc_.get(); }
    COLORREF at(int x, int y) const { return GetPixel(dc(), x, y); }

    // Around all pixels of that colour.
    std::array<int, 4> extent_of(COLORREF colour) const {
        std::array<int, 4> extent{side, side, 0, 0};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (at(x, y) == colour)
                    extent = {std::min(extent[0], x), std::min(extent[1], y), std::max(extent[2], x + 1),
                              std::max(extent[3], y + 1)};
        return extent;
    }

private:
    static constexpr int side = 300;
    OwnedBitmap bitmap_{CreateBitmap(side, side, 1, 32, nullptr)};
    OwnedDc dc_{CreateCompatibleDC(nullptr)};
    SelectedObject selected_{dc_.get(), bitmap_.get()};
};

} // namespace wyn::test
