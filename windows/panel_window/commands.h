// Menu choices and the notifications of field controls, turned into events.
#pragma once

#include <windows.h>

namespace wyn {

// While the library changes a control itself, the notifications that this causes are not input.
struct NotificationGuards {
    bool edit_text_guard = false;             // EN_UPDATE
    bool own_edit_scroll = false;             // EN_HSCROLL
    HWND control_being_redisplayed = nullptr; // the other rows of its repeat column are following it
};

inline NotificationGuards notifications;

// `control` is null for a menu or accelerator.
void on_command(HWND window, int id, int code, HWND control);
// A control's command that the library posted to itself.
void on_posted_command(HWND window, int id);
// An event that a hosted control has posted.
void on_control_event(HWND window, int control_id, int event_index);

// Whether a button with this key lets the cursor leave a field unchecked, whose help key is given.
bool key_skips_validation(int key, int left_field_help_key);

} // namespace wyn
