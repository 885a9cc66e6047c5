#include "controls/printing/captured_pixels.h"

#include "controls/images/bitmap_blits.h"

namespace wyn {

std::optional<CapturedPixels> capture_pixels(HDC like, PixelSize size, const std::function<void(HDC)>& paint) {
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    const OwnedBitmap bitmap{CreateCompatibleBitmap(like, size.width, size.height)};
    if (!bitmap) return std::nullopt;
    paint(MemoryCanvas{like, bitmap.get()}.dc());

    CapturedPixels pixels;
    BITMAPINFOHEADER& header = pixels.info.header;
    auto* const info = reinterpret_cast<BITMAPINFO*>(&pixels.info);
    header.biSize = sizeof header;
    if (GetDIBits(like, bitmap.get(), 0, 0, nullptr, info, DIB_RGB_COLORS) == 0) return std::nullopt;
    const size_t row_size = (static_cast<size_t>(size.width) * header.biBitCount + 31) / 32 * 4;
    pixels.rows.resize(row_size * static_cast<size_t>(size.height));
    if (GetDIBits(like, bitmap.get(), 0, static_cast<UINT>(size.height), pixels.rows.data(), info, DIB_RGB_COLORS) == 0)
        return std::nullopt;
    return pixels;
}

PixelSize window_size(HWND window) {
    RECT outline{};
    GetWindowRect(window, &outline);
    return {outline.right - outline.left, outline.bottom - outline.top};
}

} // namespace wyn
