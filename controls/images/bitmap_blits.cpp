#include "controls/images/bitmap_blits.h"

#include "core/configuration/options.h"

#include <array>

namespace wyn {
namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr int always_halftone = 2; // "?OIC"

void blit(HDC target, const Box& to, HDC source, const Box& from, DWORD operation) {
    if (to.size() == from.size()) BitBlt(target, to.x, to.y, to.width, to.height, source, from.x, from.y, operation);
    else
        StretchBlt(target, to.x, to.y, to.width, to.height, source, from.x, from.y, from.width, from.height, operation);
}

// A pattern's 0 bits come out in `zeros`, its 1 bits in `ones`.
void fill_with_pattern(HDC dc, const Box& box, HBRUSH pattern, COLORREF zeros, COLORREF ones) {
    const SavedDc saved{dc};
    SelectObject(dc, pattern);
    SetTextColor(dc, zeros);
    SetBkColor(dc, ones);
    SetBkMode(dc, OPAQUE);
    // The two fills must agree wherever the box lies.
    POINT origin{box.x, box.y};
    LPtoDP(dc, &origin, 1);
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    PatBlt(dc, box.x, box.y, box.width, box.height, PATCOPY);
}

} // namespace

void copy_bitmap(HDC target, const Box& to, HDC source, const Box& from) {
    const SavedDc saved{target};
    if (to.width < from.width || to.height < from.height || main_options().icon_scaling == always_halftone)
        SetStretchBltMode(target, HALFTONE);
    blit(target, to, source, from, SRCCOPY);
}

void alpha_blend(HDC target, const Box& to, HDC source, const Box& from) {
    constexpr BLENDFUNCTION per_pixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(target, to.x, to.y, to.width, to.height, source, from.x, from.y, from.width, from.height, per_pixel);
}

void draw_greyed_bitmap(HDC target, const Box& to, HDC source, const Box& from) {
    constexpr std::array<WORD, 8> rows{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const OwnedBitmap chequers{CreateBitmap(8, 8, 1, 1, rows.data())};
    const OwnedBrush pattern{CreatePatternBrush(chequers.get())};
    const MemoryCanvas scratch{target, to.size()};
    if (!pattern || !scratch) return;

    const Box whole{0, 0, to.width, to.height};
    fill_with_pattern(scratch.dc(), whole, pattern.get(), black, white);
    blit(scratch.dc(), whole, source, from, SRCAND);
    fill_with_pattern(target, to, pattern.get(), GetSysColor(COLOR_GRAYTEXT), black);
    blit(target, to, scratch.dc(), whole, SRCPAINT);
}

void transparent_blit(HDC target, const Box& to, HDC source, COLORREF transparent) {
    const MemoryCanvas mask = MemoryCanvas::monochrome(target, to.size());
    const MemoryCanvas result{target, to.size()};
    if (!mask || !result) return;

    const Box whole{0, 0, to.width, to.height};
    SetBkColor(source, transparent);
    blit(mask.dc(), whole, source, whole, SRCCOPY);
    // Where the mask is white the two inversions cancel out; elsewhere the target is wiped between them.
    blit(result.dc(), whole, target, to, SRCCOPY);
    blit(result.dc(), whole, source, whole, SRCINVERT);
    blit(result.dc(), whole, mask.dc(), whole, SRCAND);
    blit(result.dc(), whole, source, whole, SRCINVERT);
    blit(target, to, result.dc(), whole, SRCCOPY);
}

} // namespace wyn
