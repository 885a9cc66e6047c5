/*
 * Draws small pictures in memory and writes them as 32-bit bitmap files. A picture starts as one
 * background colour; draw turns letters into squares through fill, and both answer the picture, so
 * calls can be chained up to write. Pixels lie in one vector, row after row from the top, and
 * write turns that order round.
 */
#include "editor/panel_source/picture.h"

#include <windows.h>

#include <fstream>
#include <map>
#include <span>
#include <stdexcept>

namespace wyn::client {
namespace {

// at() throws std::out_of_range for a letter without an ink. Blanks and dots have none; draw skips
// them first.
Rgb ink_of(char letter) {
    static const std::map<char, Rgb> inks{{'#', 0x303840}, {'+', 0x808890}, {'-', 0xD0D4D8},
                                          {'w', 0xFFFFFF}, {'b', 0x2060B0}, {'c', 0xB8D8F8},
                                          {'r', 0xC83030}, {'g', 0x309048}, {'y', 0xF0C030}};
    return inks.at(letter);
}

} // namespace

Picture::Picture(int width, int height, Rgb background)
    : width_{width}, height_{height}, pixels_(static_cast<size_t>(width) * height, background) {}

Picture& Picture::fill(int x, int y, int width, int height, Rgb colour) {
    // The rectangle must lie inside the picture. at() checks the vector as a whole, so column 10
    // of a picture 10 wide is column 0 of the next row.
    for (int row = y; row < y + height; ++row)
        for (int col = x; col < x + width; ++col) pixels_.at(static_cast<size_t>(row) * width_ + col) = colour;
    return *this;
}

Picture& Picture::draw(int x, int y, const std::vector<std::string_view>& rows, int scale) {
    for (const std::string_view row : rows) {
        for (int col = 0; col < std::ssize(row); ++col)
            if (row[col] != ' ' && row[col] != '.') fill(x + col * scale, y, scale, scale, ink_of(row[col]));
        y += scale;
    }
    return *this;
}

void Picture::write(const std::string& file_name) const {
    constexpr uint32_t opaque = 0xFF000000;
    std::string bits;
    // A bitmap with a positive height stores its bottom row first.
    for (int row = height_ - 1; row >= 0; --row) {
        for (const Rgb colour : std::span{pixels_}.subspan(static_cast<size_t>(row) * width_, width_)) {
            // 0x2060B0 becomes 0xFF2060B0, while see_through becomes zero, alpha included.
            const uint32_t with_alpha = colour == see_through ? 0 : colour | opaque;
            bits.append(reinterpret_cast<const char*>(&with_alpha), sizeof with_alpha);
        }
    }
    constexpr DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER file_header{'B' | 'M' << 8, headers + static_cast<DWORD>(bits.size()), 0, 0, headers};
    const BITMAPINFOHEADER info{sizeof info, width_, height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};

    std::ofstream file{file_name, std::ios::binary};
    file.write(reinterpret_cast<const char*>(&file_header), sizeof file_header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    // Flushing brings a failed write to light here; the destructor would swallow it.
    if (!(file << bits).flush()) throw std::runtime_error{"cannot write " + file_name};
}

} // namespace wyn::client
