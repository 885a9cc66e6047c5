// The editor's pictures are drawn here and written as bitmap files beside wyn.pan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wyn::client {

using Rgb = uint32_t; // 0xRRGGBB
inline constexpr Rgb see_through = 0xFFFFFFFF;

class Picture {
public:
    Picture(int width, int height, Rgb background);

    Picture& fill(int x, int y, int width, int height, Rgb colour);
    // One character to a pixel, from a corner. A blank or "." leaves the pixel as it is; the others are
    // # dark, + grey, - light grey, w white, b blue, c pale blue, r red, g green, y yellow.
    Picture& draw(int x, int y, const std::vector<std::string_view>& rows, int scale = 1);
    void write(const std::string& file_name) const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

} // namespace wyn::client
