/*
 * Checks that the mouse pointer is set by a code or from a cursor file, comparing return codes
 * with the cursor Windows reports.
 */
#include "tests/support/library_test.h"

namespace wyn::test {
namespace {

int set_shape(int16_t code) { return call(Function::set_mouse_shape, &code); }

int set_file(std::string_view name) { return call(Function::set_mouse_file, buffer_record(name)); }

// Black and white, 32 pixels square.
std::string cursor_file() {
    // Each of the two masks has 32 * 32 / 8 = 128 bytes.
    constexpr int image_size = sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD) + 2 * 128;
    // The image starts at 6 + 16 = 22, and its height of 64 counts both masks.
    std::string file = words({0, 2, 1, 0x2020, 0, 0, 0, image_size, 0, 22, 0}) + words({40, 0, 32, 0, 64, 0, 1, 1});
    file.resize(22 + image_size);
    return file;
}

TEST(MouseShape, IsChosenAskedForAndGivenUp) {
    EXPECT_EQ(set_shape(6), 0);
    EXPECT_EQ(set_shape(13), 1);
    EXPECT_EQ(set_shape(-1), 0);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
    // The answer to -2 follows the shape set before: 1 after -1, 0 after 0.
    EXPECT_EQ(set_shape(-2), 1);
    EXPECT_EQ(set_shape(0), 0);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(set_shape(-2), 0);
}

TEST(MouseShape, ComesFromAFileThatIsReadOnce) {
    EXPECT_EQ(set_file("    "), 1);
    EXPECT_EQ(set_file("missing.cur"), 1);
    write_file("own.cur", cursor_file());
    ASSERT_EQ(set_file("own.cur   "), 0);
    const HCURSOR own = GetCursor();
    set_shape(0);
    // With the file gone, the second request can succeed only from memory.
    DeleteFileA("own.cur");
    EXPECT_NE(GetCursor(), own);
    EXPECT_EQ(set_file("own.cur"), 0);
    EXPECT_EQ(GetCursor(), own);
}

} // namespace
} // namespace wyn::test
