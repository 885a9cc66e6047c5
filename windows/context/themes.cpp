/*
 * Switches on visual styles for controls and draws single parts with them. activate_visual_styles
 * has to run before the controls that should be themed are created. The drawing functions open the
 * theme data for one call and close it on return. Without theme data they draw nothing, and
 * draw_themed_button reports that to its caller.
 */
#include "windows/context/themes.h"

#include "core/configuration/system_hooks.h"
#include "windows/owners.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <string>

namespace wyn {
namespace {

struct CloseTheme {
    void operator()(HTHEME theme) const { CloseThemeData(theme); }
};
using Theme = Owned<HTHEME, CloseTheme>;

// Looks the module up by the address of a function in it, which finds the DLL if this code is
// linked into one. The reference count is left alone, so the handle must not be freed.
HMODULE own_module() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&activate_visual_styles), &module);
    return module;
}

} // namespace

void activate_visual_styles() {
    constexpr DWORD longest_path = 32768;
    std::wstring path(longest_path, L'\0');
    // The call returns the number of characters copied without the terminator, so the resize trims
    // the buffer to the path itself: a path of 20 characters leaves a string of 20. A failure
    // returns 0 and leaves the path empty.
    path.resize(GetModuleFileNameW(own_module(), path.data(), longest_path));

    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = L"kx4manif";
    const HANDLE context = CreateActCtxW(&request);
    if (context == INVALID_HANDLE_VALUE) return;

    // Controls are made at any later time, so the context stays active for the rest of the process.
    ULONG_PTR cookie = 0;
    ActivateActCtx(context, &cookie);
}

bool theme_active() {
    // Styles must be on for the desktop and also apply to this application. The first answer is
    // kept, so a later change by the user goes unnoticed.
    static const bool active = IsThemeActive() && IsAppThemed();
    return active;
}

void switch_theme_off(HWND window) { SetWindowTheme(window, L"", L""); }

std::optional<COLORREF> theme_border_colour(HWND window) {
    const Theme theme{OpenThemeData(window, L"Edit")};
    COLORREF colour = 0;
    if (!theme || FAILED(GetThemeColor(theme.get(), 0, 0, TMT_BORDERCOLOR, &colour))) return {};
    return colour;
}

void draw_themed_choice(HWND window, HDC dc, const RECT& box, ThemedChoice kind, bool marked, bool disabled) {
    const Theme theme{OpenThemeData(window, L"Button")};
    if (!theme) return;
    // Radio buttons number these four states as check boxes do.
    const int state = marked ? (disabled ? CBS_CHECKEDDISABLED : CBS_CHECKEDNORMAL)
                             : (disabled ? CBS_UNCHECKEDDISABLED : CBS_UNCHECKEDNORMAL);
    // Only the part tells the two kinds apart. A marked, disabled radio button is drawn with state
    // 8, which is also the number of a checked, disabled check box.
    const int part = kind == ThemedChoice::radio_button ? BP_RADIOBUTTON : BP_CHECKBOX;
    DrawThemeBackground(theme.get(), dc, part, state, &box, nullptr);
}

bool draw_themed_button(HWND window, HDC dc, const RECT& area, bool pressed) {
    const Theme theme{OpenThemeData(window, L"Toolbar")};
    if (!theme) return false;
    DrawThemeBackground(theme.get(), dc, TP_BUTTON, pressed ? TS_PRESSED : TS_HOT, &area, nullptr);
    return true;
}

} // namespace wyn
