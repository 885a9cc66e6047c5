/*
 * Checks that the library's own manifest brings in visual styles, and that themed buttons differ
 * from state to state. Both tests switch the styles on through the configuration before they open
 * a window. The first compares the activation context before and after; the second compares drawn
 * pixels, and skips on a desktop without styles unless the environment requires them.
 */
#include "core/configuration/system_hooks.h"
#include "tests/support/library_test.h"
#include "tests/support/test_window.h"
#include "windows/context/drawing.h"
#include "windows/context/themes.h"

#include <set>
#include <string_view>

namespace wyn::test {
namespace {

std::string_view own_manifest() {
    HMODULE module = nullptr;
    // Looks the module up by the address of a library function, so it finds the one that holds the
    // library, whatever its file is called.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&activate_visual_styles), &module);
    const HRSRC found = FindResourceA(module, "kx4manif", MAKEINTRESOURCEA(24));
    if (found == nullptr) return {};
    // Points straight into the loaded module, without a copy. The size is needed because a
    // resource need not end in a null.
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

bool visual_styles_required() {
    char value[16]{};
    return GetEnvironmentVariableA("WYN_VISUAL_STYLES", value, sizeof value) > 0 &&
           std::string_view{value} == "required";
}

TEST(Themes, VisualStylesComeFromTheLibrarysOwnManifestForCommonControlsSix) {
    const std::string_view manifest = own_manifest();
    const size_t controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
    ASSERT_NE(controls, std::string_view::npos) << manifest;
    // Searching from the name onwards passes over a version that stands earlier in the manifest.
    EXPECT_NE(manifest.find("version=\"6.0.0.0\"", controls), std::string_view::npos) << manifest;

    HANDLE before = nullptr;
    // Each successful call adds a reference to the context it returns, hence the releases at the
    // end. Null means that none was active.
    ASSERT_TRUE(GetCurrentActCtx(&before));
    configure("VST", "1");
    TestWindow{"W"}.open();
    HANDLE after = nullptr;
    ASSERT_TRUE(GetCurrentActCtx(&after));
    EXPECT_NE(after, before);
    EXPECT_NE(after, nullptr);
    ReleaseActCtx(after);
    if (before != nullptr) ReleaseActCtx(before);
}

TEST(Themes, EachStateOfAButtonHasALookOfItsOwn) {
    configure("VST", "1");
    const HWND window = TestWindow{"W"}.open().handle();
    if (!theme_active()) {
        // The shared desktop has none; the run on a desktop that has them must not pass by skipping.
        ASSERT_FALSE(visual_styles_required()) << "the desktop's visual style is not active";
        GTEST_SKIP() << "this desktop has no visual styles";
    }
    const WindowDc dc{window};
    constexpr RECT box{0, 0, 13, 13};
    // A look is all 169 pixels of the 13 by 13 box. Inserting one that is already there answers
    // false, which is how two equal states show up.
    std::set<std::vector<COLORREF>> looks;
    const auto take_look = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < box.bottom; ++y)
            for (int x = 0; x < box.right; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
        // Wiped after each look, so that nothing of one state shows through in the next.
        PatBlt(dc.get(), 0, 0, box.right, box.bottom, WHITENESS);
        return looks.insert(pixels).second;
    };
    PatBlt(dc.get(), 0, 0, box.right, box.bottom, WHITENESS);
    take_look(); // drawing nothing is no look

    // Two kinds in three states make six looks; with the blank one and the two buttons below, nine
    // must differ.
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
