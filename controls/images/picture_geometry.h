// Where a picture goes within its field, and which part of it is shown.
#pragma once

namespace wyn {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Box&) const = default;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr PixelSize size() const { return {width, height}; }
    // On every side; negative shrinks.
    constexpr Box grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Box moved(int right, int down) const { return {x + right, y + down, width, height}; }
};

// The largest box of the picture's proportions in the middle of the room.
Box fit_keep_aspect(PixelSize picture, Box room);

// A picture among others side by side in one bitmap: its number from 1, and the width of each.
struct StripDetails {
    int number = 0;
    int width = 0; // 0: as wide as it is high
};

// The part of the bitmap that the details name.
Box strip_part(PixelSize bitmap, StripDetails details);

// A picture in the middle of a button's face, with a margin all round; smaller than the picture when it must be.
Box centre_on_face(PixelSize picture, Box face);

} // namespace wyn
