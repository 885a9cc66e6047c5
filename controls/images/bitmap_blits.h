// Ways of putting part of a bitmap, selected into a memory context, onto another context.
#pragma once

#include "controls/images/picture_geometry.h"
#include "windows/owners.h"

namespace wyn {

// A memory context with a bitmap in it.
class MemoryCanvas : Pinned {
public:
    // Someone else's bitmap.
    MemoryCanvas(HDC like, HBITMAP bitmap) : MemoryCanvas{like, bitmap, {}} {}
    // A new one, with the colours of that context.
    MemoryCanvas(HDC like, PixelSize size)
        : MemoryCanvas{like, nullptr, OwnedBitmap{CreateCompatibleBitmap(like, size.width, size.height)}} {}
    static MemoryCanvas monochrome(HDC like, PixelSize size) {
        return {like, nullptr, OwnedBitmap{CreateBitmap(size.width, size.height, 1, 1, nullptr)}};
    }

    explicit operator bool() const { return dc_ && bitmap_ != nullptr; }
    HDC dc() const { return dc_.get(); }

private:
    MemoryCanvas(HDC like, HBITMAP borrowed, OwnedBitmap own)
        : own_{std::move(own)}, bitmap_{own_ ? own_.get() : borrowed}, dc_{CreateCompatibleDC(like)}, selected_{
                                                                                                          dc_.get(),
                                                                                                          bitmap_} {}

    OwnedBitmap own_;
    HBITMAP bitmap_;
    OwnedDc dc_;
    SelectedObject selected_;
};

// `from` is a part of the source. Where it is as large as `to`, nothing is stretched.
void copy_bitmap(HDC target, const Box& to, HDC source, const Box& from);
// The source's colours must have been multiplied by their alpha.
void alpha_blend(HDC target, const Box& to, HDC source, const Box& from);
// Every other pixel takes the colour of greyed text.
void draw_greyed_bitmap(HDC target, const Box& to, HDC source, const Box& from);
// The source from its top left corner, less its pixels of that colour.
void transparent_blit(HDC target, const Box& to, HDC source, COLORREF transparent);

} // namespace wyn
