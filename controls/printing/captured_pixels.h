// Pixels taken from a window or the screen, as a device-independent bitmap.
#pragma once

#include "controls/images/picture_geometry.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wyn {

struct CapturedPixels {
    // A BITMAPINFO with room for any colour table.
    struct Info {
        BITMAPINFOHEADER header{};
        std::array<RGBQUAD, 1024> colours{};
    };

    Info info;
    std::vector<uint8_t> rows;

    PixelSize size() const { return {info.header.biWidth, info.header.biHeight}; }
};

// Has `paint` draw on a bitmap with the colours of `like`. None when that cannot be made or read.
std::optional<CapturedPixels> capture_pixels(HDC like, PixelSize size, const std::function<void(HDC)>& paint);

// Frame included.
PixelSize window_size(HWND window);

} // namespace wyn
