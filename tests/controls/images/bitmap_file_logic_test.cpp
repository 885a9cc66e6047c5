#include "controls/images/bitmap_file.h"
#include "tests/controls/images/test_bitmaps.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

std::optional<BitmapFile> read(const std::string& file) { return BitmapFile::read(as_bytes(file)); }

std::string with_long(std::string file, size_t offset, uint32_t value) {
    store<uint32_t>(as_writable_bytes(file), offset, value);
    return file;
}

const std::string sound = TestBitmap{5, 3, 8, {0xFF0000, 0x00FF00}}.plain(1);

TEST(BitmapFile, ReadsBothHeadersATopDownPictureAndAFileWithoutASize) {
    for (const std::string& file : {sound, with_long(sound, 2, 0), TestBitmap{5, -3, 8, {0xFF0000, 0x00FF00}}.plain(1),
                                    TestBitmap{5, 3, 1, {0xFF0000, 0x00FF00}, true}.plain(1)}) {
        const auto bitmap = read(file);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), 5);
        EXPECT_EQ(bitmap->height(), 3);
        EXPECT_EQ(bitmap->colour_table(), (std::vector<Rgb>{{255, 0, 0}, {0, 255, 0}}));
    }
}

TEST(BitmapFile, RefusesHeadersThatClaimMoreThanThereIs) {
    struct Damage {
        const char* what;
        size_t offset;
        uint32_t value;
    };
    for (const auto [what, offset, value] : {Damage{"signature", 0, 0},
                                             {"short size", 2, 70},
                                             {"late pixels", 10, 70},
                                             {"pixels in the header", 10, 20},
                                             {"far pixels", 10, 0xFFFFFFFF},
                                             {"header size", 14, 0x7FFFFFFF},
                                             {"odd header", 14, 16},
                                             {"width", 18, 9},
                                             {"no width", 18, 0},
                                             {"huge width", 18, 0x40000000},
                                             {"height", 22, 4},
                                             {"lowest height", 22, 0x80000000},
                                             {"depth", 28, 7},
                                             {"compression", 30, 4},
                                             {"colour table", 46, 200}})
        EXPECT_FALSE(read(with_long(sound, offset, value))) << what;
    for (size_t length = 0; length < sound.size(); ++length) EXPECT_FALSE(read(sound.substr(0, length))) << length;
}

// The cache keeps a picture's size in 16-bit words, where 32768 would be negative and 65537 would be 1.
TEST(BitmapFile, RefusesASideLongerThanASizeWordHolds) {
    const std::vector<FileColour> table{0x000000, 0xFFFFFF};
    EXPECT_TRUE(read(TestBitmap{32767, 1, 1, table}.plain(1)));
    EXPECT_TRUE(read(TestBitmap{1, -32767, 1, table}.plain(1)));
    EXPECT_FALSE(read(TestBitmap{32768, 1, 1, table}.plain(1)));
    EXPECT_FALSE(read(TestBitmap{1, 32768, 1, table}.plain(1)));
    EXPECT_FALSE(read(TestBitmap{1, -65537, 1, table}.plain(1)));
}

TEST(BitmapFile, WhateverItAcceptsHoldsAllThatWindowsWillRead) {
    for (const std::string& file :
         {sound, TestBitmap{3, 2, 32}.plain(0x80402010), TestBitmap{9, 2, 4, {1, 2, 3}}.plain(2)})
        for (size_t at = 0; at < 54; ++at)
            for (const int value : {0, 1, 2, 3, 4, 12, 32, 0x7F, 0x80, 0xFF}) {
                std::string damaged = file;
                damaged[at] = static_cast<char>(value);
                auto bitmap = read(damaged);
                if (!bitmap) continue;
                bitmap->recolour_background({1, 2, 3});
                const auto compression = bitmap->info()[0] == 12 ? 0 : load<uint32_t>(bitmap->info(), 16);
                const size_t needed =
                    compression == 1 || compression == 2
                        ? load<uint32_t>(bitmap->info(), 20)
                        : as_size((bitmap->width() * bitmap->bits_per_pixel() + 31) / 32 * 4 * bitmap->height());
                EXPECT_GE(bitmap->pixels().size(), needed) << at << ' ' << value;
            }
}

TEST(BitmapFile, MultipliesColoursByTheirAlphaUnlessThereIsNone) {
    const auto opaque = read(TestBitmap{2, 1, 32}.plain(0x00C86432));
    EXPECT_FALSE(opaque->has_alpha());
    EXPECT_EQ(load<uint32_t>(opaque->pixels(), 0), 0x00C86432U);

    const auto blended = read(TestBitmap{2, 1, 32}.file([](int x, int) { return x == 0 ? 0x00C86432 : 0x80C86432; }));
    EXPECT_TRUE(blended->has_alpha());
    EXPECT_EQ(load<uint64_t>(blended->pixels(), 0), 0x80643219'00000000U);
}

TEST(BitmapFile, RecoloursEveryEntryThatLooksLikeTheBackground) {
    auto bitmap =
        read(TestBitmap{2, 1, 4, {0x111111, 0x222222, 0x333333, 0x222222}}.file([](int x, int) { return x; }));
    bitmap->recolour_background({9, 8, 7});
    EXPECT_EQ(bitmap->colour_table(), (std::vector<Rgb>{{0x11, 0x11, 0x11}, {9, 8, 7}, {0x33, 0x33, 0x33}, {9, 8, 7}}));
}

} // namespace

} // namespace wyn
