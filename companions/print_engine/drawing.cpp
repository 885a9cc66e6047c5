// What WYN leaves to the engine while it prints a panel: pictures, check boxes and radio buttons
// (docs/outside-libraries.md).
#include "controls/images/bitmap_file.h"
#include "windows/owners.h"

namespace wyn::print_engine {
namespace {

constexpr int clipped_picture = 'z';

// In printer pixels. The last two, which only a clipped picture has, count the picture's own.
struct PicturePlace {
    int32_t x, y, width, height;
    int32_t used_width, used_height;
};

std::vector<uint8_t> read_and_close(HFILE file) {
    std::vector<uint8_t> bytes(as_size(_llseek(file, 0, FILE_END)));
    _llseek(file, 0, FILE_BEGIN);
    bytes.resize(as_size(_hread(file, bytes.data(), static_cast<LONG>(bytes.size()))));
    _lclose(file);
    return bytes;
}

// Printers cannot blend, so the paper is mixed in beforehand.
std::vector<uint8_t> pixels_on_paper(const BitmapFile& bitmap) {
    std::vector<uint8_t> pixels{bitmap.pixels().begin(), bitmap.pixels().end()};
    if (!bitmap.has_alpha()) return pixels;
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        for (size_t colour = alpha - 3; colour < alpha; ++colour) pixels[colour] += UINT8_MAX - pixels[alpha];
    return pixels;
}

// Black lines on white, as thick as suits a box of that size, for as long as it lives.
class BoxInk : Pinned {
public:
    BoxInk(HDC dc, const RECT& box)
        : pen_{CreatePen(PS_INSIDEFRAME, std::max<int>((box.right - box.left) / 12, 1), RGB(0, 0, 0))}, saved_{dc} {
        SelectObject(dc, pen_.get());
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    }

private:
    OwnedPen pen_;
    SavedDc saved_;
};

// Counted in hundredths of the box's sides.
POINT point_in(const RECT& box, int across, int down) {
    return {box.left + (box.right - box.left) * across / 100, box.top + (box.bottom - box.top) * down / 100};
}

} // namespace

extern "C" int dlk_do_bitmap(int kind, HFILE file, HDC dc, const PicturePlace* place) noexcept {
    const std::optional<BitmapFile> bitmap = BitmapFile::read(read_and_close(file));
    if (!bitmap) return 0;
    const SIZE whole{bitmap->width(), bitmap->height()};
    const SIZE used = kind == clipped_picture ? SIZE{place->used_width, place->used_height} : whole;
    if (used.cx <= 0 || used.cy <= 0) return 0;

    // Drivers differ on where a part of a top-down bitmap begins, so all of it is drawn, through a clip.
    const SavedDc saved{dc};
    IntersectClipRect(dc, place->x, place->y, place->x + place->width, place->y + place->height);
    StretchDIBits(dc, place->x, place->y, MulDiv(place->width, whole.cx, used.cx),
                  MulDiv(place->height, whole.cy, used.cy), 0, 0, whole.cx, whole.cy, pixels_on_paper(*bitmap).data(),
                  reinterpret_cast<const BITMAPINFO*>(bitmap->info().data()), DIB_RGB_COLORS, SRCCOPY);
    return 0;
}

extern "C" int dlk_do_check_box(const RECT* box, HDC dc, int checked) noexcept {
    const BoxInk ink{dc, *box};
    Rectangle(dc, box->left, box->top, box->right, box->bottom);
    const POINT tick[] = {point_in(*box, 22, 52), point_in(*box, 42, 74), point_in(*box, 78, 26)};
    if (checked) Polyline(dc, tick, std::size(tick));
    return 0;
}

extern "C" int dlk_do_radio_button(const RECT* box, HDC dc, void*, int selected, int) noexcept {
    const BoxInk ink{dc, *box};
    Ellipse(dc, box->left, box->top, box->right, box->bottom);
    if (!selected) return 0;
    const POINT from = point_in(*box, 28, 28);
    const POINT to = point_in(*box, 72, 72);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, from.x, from.y, to.x, to.y);
    return 0;
}

} // namespace wyn::print_engine
