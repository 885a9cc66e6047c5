/*
 * Checks the rules that choose a picture's name from a field's value, and the arithmetic that
 * places the picture, without a window or a file. A name comes out with its details, which
 * strip_part() turns into the part of the bitmap to show, and fit_keep_aspect() gives the box for
 * a scaled picture.
 */
#include "controls/images/picture_name.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(PictureName, IsChosenByTheFieldsState) {
    constexpr std::string_view three = "a.bmp b.bmp c.bmp ";
    constexpr std::string_view two = "a.bmp b.bmp       ";
    struct Case {
        std::string_view value;
        PictureRules rules;
        std::string_view name;
    };
    // With several names, the mouse asks for the second and greying for the third, and greying
    // wins. Where the third is blank or the value ends early, the first is used. A blank inside a
    // name is kept, but for a button a wider gap or "3/20" after it is not part of the name.
    for (const Case& c :
         {Case{"twelve12.bmp and more", {}, "twelve12.bmp"},
          {"my dir/a.bmp    ", {.item_len = 16}, "my dir/a.bmp"},
          {"dir/a.bmp       ", {.item_len = 16, .button = true}, "dir/a.bmp"},
          {"dir/a.bmp  3/20 ", {.item_len = 16, .button = true}, "dir/a.bmp"},
          {three, {.item_len = 6, .greyed = true}, "a.bmp"},
          {three, {.item_len = 6, .several_names = true, .under_mouse = true}, "b.bmp"},
          {three, {.item_len = 6, .several_names = true, .greyed = true, .under_mouse = true}, "c.bmp"},
          {two, {.item_len = 6, .several_names = true, .greyed = true, .under_mouse = true}, "a.bmp"},
          {"a.bmp", {.item_len = 6, .several_names = true, .greyed = true}, "a.bmp"},
          {three, {.item_len = 6, .several_names = true, .caption_first = true, .greyed = true}, "b.bmp"}})
        EXPECT_EQ(choose_picture_name(c.value, c.rules).name, c.name) << c.value;
    // A name is cut at 256 characters, whatever the item length.
    EXPECT_EQ(choose_picture_name(std::string(900, 'x'), {.item_len = 900}).name.size(), 256U);
}

TEST(PictureName, DetailsPickOnePictureOfAStrip) {
    const auto part = [](std::string_view value, PixelSize bitmap) {
        return strip_part(bitmap, choose_picture_name(value, {.item_len = 20, .button = true}).details);
    };
    // The third part of width 20 starts at (3 - 1) * 20 = 40. A width of 0 gives squares of the
    // strip's height, so the second starts at 16.
    EXPECT_EQ(part("a.bmp 3/20", {80, 16}), (Box{40, 0, 20, 16}));
    EXPECT_EQ(part("a.bmp 2/0", {64, 16}), (Box{16, 0, 16, 16}));
    EXPECT_EQ(part("a.bmp", {10, 16}), (Box{0, 0, 10, 16}));
}

TEST(PictureGeometry, KeepsProportionsInTheMiddleOfTheRoom) {
    constexpr Box room{10, 10, 100, 50};
    // A picture 20 square grows by 50 / 20 to 50, and the 50 columns left over are halved: 10 + 25
    // = 35. Odd remainders round down, as in 10 + 25 / 2 = 22.
    EXPECT_EQ(fit_keep_aspect({20, 20}, room), (Box{35, 10, 50, 50}));
    EXPECT_EQ(fit_keep_aspect({30, 20}, room), (Box{22, 10, 75, 50}));
    EXPECT_EQ(fit_keep_aspect({40, 10}, room), (Box{10, 22, 100, 25}));
    EXPECT_EQ(fit_keep_aspect({10, 20}, {0, 0, 10, 100}), (Box{0, 40, 10, 20}));
    // A picture without a size has no proportions to keep and gets the whole room.
    EXPECT_EQ(fit_keep_aspect({0, 0}, room), room);
}

} // namespace

} // namespace wyn
