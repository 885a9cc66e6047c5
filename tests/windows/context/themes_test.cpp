#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "windows/context/drawing.h"
#include "windows/context/themes.h"

#include <set>

namespace wyn::test {
namespace {

TEST(Themes, EachStateOfAButtonHasALookOfItsOwn) {
    configure("VST", "1");
    const HWND window = TestWindow{"W"}.open().handle();
    if (!theme_active()) GTEST_SKIP() << "this desktop has no visual styles";
    const WindowDc dc{window};
    constexpr RECT box{0, 0, 13, 13};
    std::set<std::vector<COLORREF>> looks;
    const auto take_look = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < box.bottom; ++y)
            for (int x = 0; x < box.right; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
        PatBlt(dc.get(), 0, 0, box.right, box.bottom, WHITENESS);
        return looks.insert(pixels).second;
    };
    PatBlt(dc.get(), 0, 0, box.right, box.bottom, WHITENESS);
    take_look(); // drawing nothing is no look

    for (const ThemedChoice kind : {ThemedChoice::radio_button, ThemedChoice::check_box})
        for (const auto& [marked, disabled] : {std::pair{false, false}, {true, false}, {true, true}}) {
            draw_themed_choice(window, dc.get(), box, kind, marked, disabled);
            EXPECT_TRUE(take_look()) << int(kind) << marked << disabled;
        }
    for (const bool pressed : {false, true}) {
        EXPECT_TRUE(draw_themed_button(window, dc.get(), box, pressed));
        EXPECT_TRUE(take_look()) << pressed;
    }
}

} // namespace
} // namespace wyn::test
