// Bitmap files, made byte by byte.
#pragma once

#include "wyn/bytes.h"

#include <functional>
#include <string>
#include <vector>

namespace wyn {

// A colour as a bitmap file keeps it: 0xAARRGGBB.
using FileColour = uint32_t;

// Describes a bitmap; file() turns it into the bytes of a whole file, in the order file header,
// info header, colour table, pixel rows.
struct TestBitmap {
    int width = 0;
    int height = 0; // negative: the top row comes first
    int bits = 24;
    std::vector<FileColour> table{};
    // The older header of 12 bytes, with sizes of two bytes and table entries of three.
    bool core_header = false;

    // The pixel's value is an index into the table, or the colour itself.
    std::string file(const std::function<uint32_t(int x, int y)>& pixel) const {
        std::string info = header();
        for (const FileColour colour : table) append(info, colour, core_header ? 3 : 4);
        std::string rows;
        // pixel() gets y counted from the top in both row orders: at height 16, the first row
        // written has y = 15, and at -16 it has y = 0.
        for (int row = 0; row < std::abs(height); ++row) rows += row_of(height < 0 ? row : height - 1 - row, pixel);

        std::string bytes = "BM";
        // Eight bytes cover the file's size and the reserved words after it, which stay zero.
        append(bytes, 14 + info.size() + rows.size(), 8);
        // Where the pixels start: 14 + 40 = 54 without a table.
        append(bytes, 14 + info.size(), 4);
        return bytes + info + rows;
    }

    std::string plain(uint32_t value) const {
        return file([=](int, int) { return value; });
    }

private:
    static void append(std::string& bytes, uint64_t value, int count) {
        // Lowest byte first; count may be 8 at most.
        for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
    }

    std::string header() const {
        std::string bytes;
        append(bytes, core_header ? 12 : 40, 4);
        append(bytes, static_cast<uint32_t>(width), core_header ? 2 : 4);
        // A negative height is stored as its 32-bit two's complement.
        append(bytes, static_cast<uint32_t>(height), core_header ? 2 : 4);
        append(bytes, 1, 2);
        append(bytes, static_cast<uint32_t>(bits), 2);
        if (core_header) return bytes;
        // Compression, image size and both resolutions are zero.
        bytes.append(16, '\0');
        // The number of colours, and zero for the important ones.
        append(bytes, table.size(), 8);
        return bytes;
    }

    std::string row_of(int y, const std::function<uint32_t(int, int)>& pixel) const {
        std::string bytes;
        for (int x = 0; x < width; ++x) {
            // The bits already filled in the current byte. The first pixel takes the highest: with
            // 4 bits, pixel 1 has used = 4 and is shifted by 0.
            const int used = x * bits % 8;
            if (bits >= 8) append(bytes, pixel(x, y), bits / 8);
            else if (used == 0) append(bytes, pixel(x, y) << (8 - bits), 1);
            else bytes.back() = static_cast<char>(bytes.back() | pixel(x, y) << (8 - bits - used));
        }
        // Rows are padded to a multiple of four bytes, so 16 pixels of one bit take 4 instead of
        // 2.
        bytes.resize((bytes.size() + 3) / 4 * 4);
        return bytes;
    }
};

} // namespace wyn
