// Reading a bitmap file. Nothing in its headers is trusted: what comes out can be handed to Windows as it is.
#pragma once

#include "wyn/bytes.h"

#include <optional>
#include <vector>

namespace wyn {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

class BitmapFile {
public:
    // None when the bytes are not a whole bitmap.
    static std::optional<BitmapFile> read(ConstBytes file);

    int width() const { return width_; }
    int height() const { return height_; }
    int bits_per_pixel() const { return bits_; }
    // Then the colours have been multiplied by their alpha, ready for blending.
    bool has_alpha() const { return has_alpha_; }

    // A BITMAPINFO or a BITMAPCOREINFO.
    ConstBytes info() const { return info_; }
    ConstBytes pixels() const { return pixels_; }
    std::vector<Rgb> colour_table() const;

    // With 4 or 8 bits a pixel: every entry of the colour table that looks like the first pixel gets the colour.
    void recolour_background(Rgb colour);

private:
    bool read_header(ConstBytes header);
    bool read_pixels(ConstBytes data);
    void premultiply();

    int width_ = 0;
    int height_ = 0;
    int bits_ = 0;
    uint32_t compression_ = 0;
    bool has_alpha_ = false;
    size_t table_offset_ = 0;
    size_t table_entries_ = 0;
    size_t entry_size_ = 0;
    std::vector<uint8_t> info_;
    std::vector<uint8_t> pixels_;
};

} // namespace wyn
