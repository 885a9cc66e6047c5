// Looking at the windows on the test's desktop, whichever process they belong to.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wyn::test {

std::string text_of(HWND window);
std::string class_of(HWND window);
// All descendants; of null, the top-level windows.
std::vector<HWND> windows_in(HWND parent);
// The first visible descendant (of null: top-level window) with that text.
HWND window_titled(std::string_view text, HWND parent = nullptr);

POINT on_screen(HWND window, POINT in_client_area);
POINT centre_of(HWND window);
// In the client coordinates of its parent.
RECT rectangle_of(HWND window);
COLORREF pixel_at(HWND window, int x, int y);

// The open dialog or message box in front; null when there is none.
HWND open_dialog();
// Null unless that is a message box.
HWND open_message_box();
std::string message_of(HWND box);
void answer_box(HWND box, int button);

void dispatch_waiting_messages();
// Dispatches messages until the condition holds; false when it still does not after a long while.
bool eventually(const std::function<bool()>& condition);

// Saves the window with its frame as a bitmap file. The test's folder goes with the test, so give a full path.
void save_screenshot(HWND window, const std::string& path);

} // namespace wyn::test
