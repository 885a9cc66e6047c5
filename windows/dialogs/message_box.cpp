/*
 * Shows Windows message boxes, either as a message record describes them or as error texts passed
 * in. Both paths pick an owner window, build the button and icon flags and end in
 * message_box_timed, which returns once the box is closed. For a record, the answer is translated
 * and written back into it; for an error text, a Yes closes the application. While an error box
 * stands over an owned window, the switch mode in the converse record is changed and later put
 * back.
 */
#include "windows/dialogs/message_box.h"

#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "core/window_table/window_hooks.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/desktop/screen_effects.h"
#include "windows/field_windows/field_press.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/message_data.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr size_t longest_title = 207;
constexpr size_t longest_text = 5007;

HWND if_of_this_thread(HWND window) {
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() ? window : nullptr;
}

// The activations around a box over an owned window are no window switches. Afterwards the window is active again.
class [[nodiscard]] SwitchesSuspended {
public:
    // mode_ has an initializer of its own, which runs before this body, so it holds the mode from
    // before the change.
    SwitchesSuspended() { converse_record.set(converse_data::switch_sw, SwitchMode::keep_inside); }
    ~SwitchesSuspended() {
        // Activations still queued must be handled while keep_inside is in force, so the pump
        // comes before the old mode returns.
        pump_pending_messages();
        converse_record.set(converse_data::switch_sw, mode_);
        if (const HWND window = window_handle()) {
            SetActiveWindow(window);
            SetFocus(window);
        }
    }
    SwitchesSuspended(const SwitchesSuspended&) = delete;
    SwitchesSuspended& operator=(const SwitchesSuspended&) = delete;

private:
    SwitchMode mode_ = converse_record[converse_data::switch_sw];
};

UINT icon_of(RecordView message) {
    switch (message[message_data::icon]) {
    case MessageIcon::exclamation: return MB_ICONEXCLAMATION;
    case MessageIcon::stop: return MB_ICONHAND;
    case MessageIcon::information: return MB_ICONINFORMATION;
    case MessageIcon::question: return MB_ICONQUESTION;
    default: return 0;
    }
}

UINT buttons_of(RecordView message) {
    const bool cancel = message[message_data::cancel] == YesNo::yes;
    const UINT yes_no = cancel ? MB_YESNOCANCEL : MB_YESNO;
    switch (message[message_data::button]) {
    case MessageButtons::yes_no: return yes_no;
    case MessageButtons::yes_no_default_no: return yes_no | MB_DEFBUTTON2;
    // Retry has its own Cancel button, so the cancel flag makes no difference here.
    case MessageButtons::retry: return MB_RETRYCANCEL;
    default: return cancel ? MB_OKCANCEL : MB_OK;
    }
}

// Empty lines count only behind some text.
std::string joined_lines(RecordView message) {
    std::string text;
    const size_t count = std::max<size_t>(as_size(message[message_data::line_cnt]), 1);
    for (size_t line = 0; line < count && text.size() < longest_text; ++line) {
        // The lines "", "A", "", "B" give "A", two carriage returns and "B": the first is dropped
        // because text is still empty, the third leaves its break.
        if (!text.empty()) text += '\r';
        text += trimmed(as_text(message_data::line(message, line)));
    }
    return text.substr(0, longest_text);
}

MessageReply reply_for(int answer) {
    switch (answer) {
    case IDCANCEL: return MessageReply::cancel;
    case IDNO: return MessageReply::no;
    case IDRETRY: return MessageReply::retry;
    case IDYES: return MessageReply::yes;
    // IDOK lands here, and so does the 0 that MessageBoxA gives when it cannot show the box.
    default: return MessageReply::ok;
    }
}

} // namespace

HWND foreground_window_of_thread() { return if_of_this_thread(GetForegroundWindow()); }

int message_box_timed(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    // A string_view need not end in a null, so both are copied; the copies live until the box has
    // closed.
    return MessageBoxA(owner, std::string{text}.c_str(), std::string{caption}.c_str(), type);
}

void error_message_box(std::string_view text, std::string_view caption) {
    press_custom_field(nullptr, Press::cancel);
    // Both must carry the mark: "$Close?" with "$Error" asks Yes or No, while a '$' on one alone
    // is shown as text.
    const bool is_question = text.starts_with('$') && caption.starts_with('$');
    if (is_question) {
        text.remove_prefix(1);
        caption.remove_prefix(1);
    }

    std::optional<SwitchesSuspended> suspended;
    if (current.window[window_def::ownr_id] != 0) suspended.emplace();
    const HWND owner = if_of_this_thread(find_owner_window(OwnerSearch::any_window));
    const UINT type = (is_question ? MB_YESNO : MB_OK) | MB_ICONEXCLAMATION | MB_TASKMODAL;
    if (message_box_timed(owner, text, caption, type) == IDYES) close_application();
}

void display_message(RecordView message) {
    if (message[message_data::line_cnt] == message_data::beep_only) return beep();

    HWND owner = find_owner_window(OwnerSearch::any_window);
    // The reply field is also an input: foreground_owner asks for that owner and is overwritten by
    // the answer below, so it has to be set again before each call.
    if (!owner || message[message_data::reply] == MessageReply::foreground_owner) owner = foreground_window_of_thread();
    const std::string_view title = trimmed(message[message_data::title]).substr(0, longest_title);
    const UINT type = icon_of(message) | buttons_of(message) | MB_TASKMODAL;
    message.set(message_data::reply, reply_for(message_box_timed(owner, joined_lines(message), title, type)));
}

} // namespace wyn
