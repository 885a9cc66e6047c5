#include "windows/status_bar/status_bar.h"

#include "core/panels/current.h"
#include "core/window_table/unit_converters.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "windows/status_bar/bottom_line.h"
#include "windows/status_bar/status_text.h"
#include "wyn/records/panel_def.h"

#include <commctrl.h>

namespace wyn {
namespace {

constexpr UINT indicator_period = 200; // milliseconds

struct StatusIndicators {
    HWND timer_window = nullptr;
    std::vector<Indicator> parts; // what each part of that window's status bar shows

    void reset() { *this = {}; }
};

StatusIndicators indicators;

Window outermost_window() { return current.window ? owner_chain(current.window).back() : Window{}; }

void set_part_text(HWND bar, size_t part, const std::string& text, WPARAM style = 0) {
    SendMessageA(bar, SB_SETTEXTA, part | style, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string toggle_text(int key, const char* text) { return (GetKeyState(key) & 1) != 0 ? text : ""; }

std::string indicator_text(Indicator indicator) {
    char text[80] = "";
    switch (indicator) {
    case Indicator::caps_lock: return toggle_text(VK_CAPITAL, "CAP");
    case Indicator::num_lock: return toggle_text(VK_NUMLOCK, "NUM");
    case Indicator::insert_mode: return edit_state.typing_mode.insert ? "INS" : "OVR";
    case Indicator::date:
        GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
        break;
    case Indicator::time: GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, 0, nullptr, nullptr, text, sizeof text); break;
    case Indicator::none: break;
    }
    return text;
}

// One window at a time has live indicators. A layout without any ends those of its own window only.
void watch_indicators(HWND window, const std::vector<StatusPart>& parts) {
    const bool any =
        std::ranges::any_of(parts, [](const StatusPart& part) { return part.indicator != Indicator::none; });
    if (any || window == indicators.timer_window) stop_status_indicators();
    if (!any) return;
    indicators.timer_window = window;
    for (const StatusPart& part : parts) indicators.parts.push_back(part.indicator);
    SetTimer(window, status_timer_id, indicator_period, nullptr);
}

// The widths are in cells of the panel's window, not of the parent that has the bar.
void lay_out_parts(HWND bar, const std::vector<StatusPart>& parts) {
    std::vector<int> right_edges;
    int edge = 0;
    for (const StatusPart& part : parts) {
        edge = part.width == StatusPart::to_the_border ? -1 : edge + width_to_cx(part.width);
        right_edges.push_back(edge);
    }
    SendMessageA(bar, SB_SETPARTS, right_edges.size(), reinterpret_cast<LPARAM>(right_edges.data()));
}

void fill_status_bar(HWND window, const StatusText& text) {
    const HWND bar = window != nullptr ? status_bar_of(window) : nullptr;
    if (bar == nullptr) return;
    if (text.is_layout) {
        lay_out_parts(bar, text.parts);
        watch_indicators(window, text.parts);
    }
    for (size_t index = 0; index < text.parts.size(); ++index) {
        const StatusPart& part = text.parts[index];
        set_part_text(bar, index, part.indicator == Indicator::none ? part.text : indicator_text(part.indicator),
                      part.borderless ? SBT_NOBORDERS : 0);
    }
}

} // namespace

void set_status_text(bool draw_line, std::string_view text) {
    if (current.panel[panel_def::msg_len] == panel_def::main_status_bar)
        fill_status_bar(window_handle(outermost_window()), parse_status_text(text));
    else if (current.panel[panel_def::message_in_status_bar])
        fill_status_bar(window_handle(frame_window_of(current.window)), parse_status_text(text));
    else paint_bottom_line(draw_line, text);
}

HWND status_timer_window() { return indicators.timer_window; }

void update_status_indicators() {
    const HWND bar = status_bar_of(indicators.timer_window);
    for (size_t index = 0; bar != nullptr && index < indicators.parts.size(); ++index) {
        if (indicators.parts[index] == Indicator::none) continue;
        const WPARAM style = HIWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, index, 0));
        set_part_text(bar, index, indicator_text(indicators.parts[index]), style);
    }
}

void stop_status_indicators() {
    if (indicators.timer_window != nullptr) KillTimer(indicators.timer_window, status_timer_id);
    indicators.reset();
}

} // namespace wyn
