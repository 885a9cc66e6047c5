/*
 * Checks date_picture_of on plain strings, without a window.
 */
#include "windows/locale/locale_formats.h"

#include <gtest/gtest.h>

namespace wyn {
namespace {

TEST(LocaleFormats, EachRunOfADateFormatBecomesItsFullWidth) {
    EXPECT_EQ(date_picture_of("d/M/yyyy"), "DD/MM/YYYY");
    EXPECT_EQ(date_picture_of("M/d/yy"), "MM/DD/YYYY");
    EXPECT_EQ(date_picture_of("yyyy-MM-dd"), "YYYY-MM-DD");
    // Ten widened runs would take 50 characters; the picture stops after 20.
    EXPECT_EQ(date_picture_of("y.y.y.y.y.y.y.y.y.y."), "YYYY.YYYY.YYYY.YYYY.");
}

} // namespace
} // namespace wyn
