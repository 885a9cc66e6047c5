#include "windows/field_windows/hints.h"

#include "controls/colours/colour_cache.h"
#include "controls/images/picture_geometry.h"
#include "controls/images/picture_name.h"
#include "controls/text/wide_text.h"
#include "core/configuration/configuration.h"
#include "core/events/event_state.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/context/window_scope.h"
#include "windows/field_windows/field_press.h"
#include "wyn/key_codes.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

constexpr int widest_line = 200;
constexpr int wrap_allowance = 20;
constexpr int popup_padding = 3;
constexpr UINT text_format = DT_WORDBREAK | DT_NOPREFIX;

// A hint that begins so is not shown: the program is told of the pointer instead.
constexpr std::wstring_view report_to_program = L"$return";

UINT hint_delay() {
    static const auto delay = static_cast<UINT>(std::max(config_number("?HIN", 500), 1));
    return delay;
}

void stop_timer() {
    if (std::exchange(hint.timer_running, false)) KillTimer(hint.field_window, hint_timer_id);
}

// The program's value of a button with several pictures may bring its hint behind their names.
std::wstring hint_text() {
    const Field field = current.field;
    if (field[field_def::msg_text].empty() || field_output_mode() == Protection::greyed) return {};
    if (field[field_def::item_len] != 0 && field[field_def::multiple_image_button]) {
        const FieldText value = field_display_text();
        if (value.is_program_data())
            return to_wide(trimmed(slice(value.text, button_name::hint * as_size(field[field_def::item_len]))));
    }
    return to_wide(trimmed(field[field_def::msg_text]));
}

// A long text is wrapped into lines of about equal length.
PixelSize popup_size(const std::wstring& text) {
    const WindowDc screen{nullptr};
    const SelectedObject font{screen.get(), GetStockObject(ANSI_VAR_FONT)};
    RECT area{};
    DrawTextW(screen.get(), text.c_str(), -1, &area, DT_CALCRECT | DT_NOPREFIX);
    if (area.right > widest_line) {
        area.right = area.right / (area.right / widest_line + 1) + wrap_allowance;
        DrawTextW(screen.get(), text.c_str(), -1, &area, DT_CALCRECT | text_format);
    }
    return {area.right + popup_padding, area.bottom + popup_padding};
}

Box popup_place(HWND field_window, PixelSize size) {
    RECT field{};
    GetWindowRect(field_window, &field);
    const int screen_right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const bool above = field.top > GetSystemMetrics(SM_CYSCREEN) / 2;
    return {std::min<int>(field.left, screen_right - size.width), above ? field.top - size.height : field.bottom,
            size.width, size.height};
}

void report_pointer(int field_id) {
    events.pending_key = key::mouse_move;
    events.hover_field_id = static_cast<int16_t>(field_id);
}

void open_popup(HWND field_window, std::wstring text) {
    const int field_id = current.field.id();
    const Box place = popup_place(field_window, popup_size(text));
    hint.text = std::move(text);
    hint.state = HintState::shown;
    hint.popup =
        CreateWindowExA(0, window_class_name(WindowClass::custom_field).c_str(), "", WS_POPUP | WS_BORDER, place.x,
                        place.y, place.width, place.height, GetParent(field_window), nullptr, host_instance(), nullptr);
    if (hint.text.starts_with(report_to_program)) report_pointer(field_id);
    else ShowWindow(hint.popup, SW_SHOWNA);
}

} // namespace

void start_hint(HWND window, HintCapture capture) {
    stop_timer();
    if (!field_window_active(window)) return;
    if (capture == HintCapture::take && hint.state != HintState::waiting) SetCapture(window);
    hint.state = HintState::waiting;
    hint.field_window = window;
    hint.timer_running = SetTimer(window, hint_timer_id, hint_delay(), nullptr) != 0;
}

void show_hint(HWND window, HintCapture capture) {
    stop_timer();
    if (hint.state != HintState::waiting) return; // the timer's message was already on its way
    if (capture == HintCapture::take && GetCapture() != window) {
        hint.state = HintState::idle;
        press_custom_field(hint.field_window, Press::cancel);
        return;
    }
    hint.state = HintState::no_text;
    const WindowScope scope{GetParent(window)};
    if (!scope || !select_window_panel() || !select_field_of_control(window)) return;
    if (std::wstring text = hint_text(); !text.empty()) open_popup(window, std::move(text));
}

void cancel_hint(HintEnd kind) {
    if (hint.state == HintState::idle) return;
    stop_timer();
    const bool pointer_gone = kind == HintEnd::pointer_moved || kind == HintEnd::pointer_left;
    if (hint.popup != nullptr) {
        if (pointer_gone && !IsWindowVisible(hint.popup)) report_pointer(0);
        DestroyWindow(std::exchange(hint.popup, nullptr));
    }
    const bool releases = kind == HintEnd::plain || kind == HintEnd::pointer_left;
    if (releases && hint.field_window != nullptr && GetCapture() == hint.field_window) {
        hint.state = HintState::releasing_capture;
        ReleaseCapture();
    }
    hint.state = kind == HintEnd::suppress ? HintState::suppressed : HintState::idle;
}

void cancel_hint_and_hover() {
    if (hint.state == HintState::idle) return;
    cancel_hint(HintEnd::plain);
    press_custom_field(hint.field_window, Press::cancel);
}

void paint_hint(HWND popup, HDC dc) {
    const SavedDc saved{dc};
    RECT area = client_rect(popup);
    FillRect(dc, &area, hint_brush());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour_rgb(colr::of_window, ColourSide::foreground));
    SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    DrawTextW(dc, hint.text.c_str(), -1, &area, text_format);
}

} // namespace wyn
