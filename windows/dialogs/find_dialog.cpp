#include "windows/dialogs/find_dialog.h"

#include "core/configuration/options.h"
#include "core/events/event_state.h"
#include "fields/format/character_sets.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "wyn/key_codes.h"

#include <commdlg.h>

#include <array>
#include <utility>

namespace wyn {
namespace {

constexpr ReturnCode close_request = -1;

// Windows keeps the addresses of the request and the text for as long as the dialog lives.
struct FindDialog {
    HWND window = nullptr;
    FINDREPLACEA request{};
    std::array<char, 80> text{};
};

FindDialog dialog;

// The dialog dies with its owner, and then sends no notification that reaches us.
bool is_open() {
    if (dialog.window && !IsWindow(dialog.window)) dialog.window = nullptr;
    return dialog.window != nullptr;
}

void open_dialog() {
    dialog.request = {};
    dialog.request.lStructSize = sizeof dialog.request;
    // Windows refuses the dialog without an owner, and a program's only window has none to offer.
    const HWND owner = find_owner_window(OwnerSearch::for_new_window);
    dialog.request.hwndOwner = owner ? owner : window_handle();
    dialog.request.Flags = FR_HIDEUPDOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD;
    dialog.request.lpstrFindWhat = dialog.text.data();
    dialog.request.wFindWhatLen = dialog.text.size();
    dialog.window = FindTextA(&dialog.request);
}

std::string find_text() {
    std::string text = dialog.text.data();
    if (has_ibm_flag(ibm_flag::convert_find_text))
        for (uint8_t& character : as_writable_bytes(text)) character = ansi_to_oem_char(character);
    return text;
}

} // namespace

void find_text_dialog(ReturnCode request, Bytes text) {
    if (!is_open()) {
        if (request >= 0) open_dialog();
    } else if (request == close_request) {
        DestroyWindow(std::exchange(dialog.window, nullptr));
    } else {
        copy_padded(text, find_text());
    }
}

bool pass_dialog_message(MSG& message) { return is_open() && IsDialogMessageA(dialog.window, &message); }

void on_find_dialog_message(LPARAM notification) {
    // The message is a registered one, which any program may send: only our own request is looked at.
    if (notification != reinterpret_cast<LPARAM>(&dialog.request)) return;
    if (dialog.request.Flags & FR_DIALOGTERM) dialog.window = nullptr;
    if (dialog.request.Flags & (FR_DIALOGTERM | FR_FINDNEXT)) events.pending_key = key::find_dialog;
}

} // namespace wyn
