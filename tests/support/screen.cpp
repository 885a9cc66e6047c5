/*
 * Finds windows on the calling thread's desktop, reads their text, place and pixels, and pumps
 * messages while a test waits. The searches walk a list that windows_in() collects beforehand, so
 * a window may have gone by the time it is looked at. Reading text sends messages and waits for
 * the window's thread to answer, whereas answering a box only posts one.
 */
#include "tests/support/screen.h"

#include <fstream>

namespace wyn::test {
namespace {

constexpr int message_text_id = 0xFFFF;
constexpr DWORD patience_ms = 40'000;

BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

} // namespace

std::string text_of(HWND window) {
    // Sending the messages also reads controls of other processes, which GetWindowText does not.
    // The buffer has room for the terminator, and the second call cuts it off: "Yes" asks for 4
    // characters and ends with 3.
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
    text.resize(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

std::string class_of(HWND window) {
    char name[128]{};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> windows_in(HWND parent) {
    std::vector<HWND> windows;
    if (parent != nullptr) EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    else EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND window_titled(std::string_view text, HWND parent) {
    for (HWND window : windows_in(parent))
        if (IsWindowVisible(window) && text_of(window) == text) return window;
    return nullptr;
}

POINT on_screen(HWND window, POINT in_client_area) {
    ClientToScreen(window, &in_client_area);
    return in_client_area;
}

POINT centre_of(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

RECT rectangle_of(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    // Maps both corners from the screen to the parent: a left edge at 130 becomes 30 when the
    // parent's client area starts at 100.
    MapWindowPoints(nullptr, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&frame), 2);
    return frame;
}

COLORREF pixel_at(HWND window, int x, int y) {
    HDC context = GetDCEx(window, nullptr, DCX_CACHE); // not clipped by its children
    const COLORREF colour = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return colour;
}

HWND open_dialog() {
    // Top-level windows are enumerated from the front to the back, so the first match is the
    // foremost. The class is the one Windows gives to dialogs and message boxes alike.
    for (HWND window : windows_in(nullptr))
        if (IsWindowVisible(window) && class_of(window) == "#32770") return window;
    return nullptr;
}

HWND open_message_box() {
    HWND dialog = open_dialog();
    if (dialog == nullptr || GetDlgItem(dialog, message_text_id) == nullptr) return nullptr;
    const auto is_text_or_button = [](HWND child) {
        return class_of(child) == "Static" || class_of(child) == "Button";
    };
    // The text control alone does not prove a message box: a dialog that also holds an edit field,
    // for instance, is turned down here.
    return std::ranges::all_of(windows_in(dialog), is_text_or_button) ? dialog : nullptr;
}

std::string message_of(HWND box) { return text_of(GetDlgItem(box, message_text_id)); }

// Posted, so the caller goes on before the box has closed. The high word of zero makes it look
// like a button's click.
void answer_box(HWND box, int button) { PostMessageA(box, WM_COMMAND, button, 0); }

void dispatch_waiting_messages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool eventually(const std::function<bool()>& condition) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < patience_ms; Sleep(10)) {
        dispatch_waiting_messages();
        if (condition()) return true;
    }
    return false;
}

void save_screenshot(HWND window, const std::string& path) {
    RECT frame{};
    GetWindowRect(window, &frame);
    BITMAPINFO info{};
    // A positive height stores the bottom row first, as bitmap files do, and rows of 32-bit pixels
    // need no padding. So the pixels can be written out as they are: 200 by 100 makes 80,000
    // bytes.
    info.bmiHeader = {
        sizeof info.bmiHeader, frame.right - frame.left, frame.bottom - frame.top, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const auto size = static_cast<DWORD>(4 * info.bmiHeader.biWidth * info.bmiHeader.biHeight);

    HDC source = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW);
    HDC copy = CreateCompatibleDC(source);
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, info.bmiHeader.biWidth, info.bmiHeader.biHeight, source, 0, 0, SRCCOPY);
    // GDI may hold drawing back in a batch; it must be finished before the pixels are read
    // directly.
    GdiFlush();
    // Themed controls leave alpha values behind, which would make viewers hide everything else.
    for (RGBQUAD& pixel : std::span{static_cast<RGBQUAD*>(pixels), size / sizeof(RGBQUAD)}) pixel.rgbReserved = 0xFF;

    constexpr DWORD headers_size = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER head{MAKEWORD('B', 'M'), headers_size + size, 0, 0, headers_size};
    std::ofstream{path, std::ios::binary}
        .write(reinterpret_cast<const char*>(&head), sizeof head)
        .write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader)
        .write(static_cast<const char*>(pixels), size);

    // The bitmap is still selected into this context and cannot be deleted until the context is
    // gone.
    DeleteDC(copy);
    DeleteObject(bitmap);
    ReleaseDC(window, source);
}

} // namespace wyn::test
