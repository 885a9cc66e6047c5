/*
 * Works out the current window's scale between cells and pixels, then uses such conversions to
 * size the window and to move field controls. init_window_metrics sets the scale before it
 * converts the size. It overwrites the width and height in place, so running it twice on one entry
 * would convert them twice. The remaining functions answer small questions from the current
 * window, panel and field.
 */
#include "windows/context/cell_metrics.h"

#include "controls/field_controls/field_control.h"
#include "controls/fonts/screen_fonts.h"
#include "core/configuration/configuration.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/text/text.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/handles.h"
#include "windows/desktop/programs.h"
#include "windows/owners.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

bool cell_follows_font(const Window& window) {
    const int code = window[window_def::cell_size];
    return code >= cell_units::first_stock_font && code <= cell_units::last_stock_font;
}

// Wide enough for digits as well as for the average letter.
SIZE character_cell(int font) {
    // Selecting the font changes the shared current font, which this guard puts back. The guards
    // end in reverse order, so the font leaves the screen context before that context is released.
    const Restore keep{current_font};
    select_font_color(font);
    const WindowDc screen{nullptr};
    const SelectedObject selected{screen.get(), current_font.handle()};

    constexpr std::string_view digits = "0123456789";
    TEXTMETRICA metrics{};
    SIZE extent{};
    GetTextMetricsA(screen.get(), &metrics);
    // Ten digits that are 73 pixels wide give 73 / 10 = 7, so an average letter of 6 leaves the
    // cell 7 wide and one of 8 makes it 8.
    GetTextExtentPoint32A(screen.get(), digits.data(), digits.size(), &extent);
    return {std::max(extent.cx / LONG{digits.size()}, metrics.tmAveCharWidth),
            metrics.tmHeight + metrics.tmExternalLeading};
}

// A scale word, halved so many times.
uint16_t scale_word(int value, int halvings = 0) { return static_cast<uint16_t>(value) >> std::min(halvings, 16); }

} // namespace

void compute_cell_size() {
    const Window window = current.window;
    if (cell_follows_font(window) && !font_option(FontOption::fit_sample)) {
        const SIZE cell = character_cell(-window[window_def::cell_size]);
        // The product is cut to 16 bits and then halved div_width times: 1792 with a div_width of
        // 2 becomes 448. Counts above 16 are taken as 16, which already leaves 0 and keeps the
        // shift within its defined range.
        window.set(window_def::x_scale, scale_word(cell.cx * CellScale::x_steps, window[window_def::div_width]));
        window.set(window_def::y_scale, scale_word(cell.cy * CellScale::y_steps, window[window_def::div_height]));
    } else {
        window.set(window_def::x_scale, scale_word(window[window_def::cell_width] * CellScale::x_steps));
        window.set(window_def::y_scale, scale_word(window[window_def::cell_height] * CellScale::y_steps));
    }
}

void init_window_metrics() {
    const Window window = current.window;
    compute_cell_size();
    window.set(window_def::width, column_to_x(window[window_def::width]));
    window.set(window_def::height, row_to_y(window[window_def::height]));
    if (!cell_follows_font(window)) return;
    // The halvings are part of the scale words by now, so the entry stops carrying them, and its
    // cell size records that the font has been applied.
    window.set(window_def::div_width, 0);
    window.set(window_def::div_height, 0);
    window.set(window_def::cell_size, cell_units::applied);
}

int design_cell_width() {
    // The static keeps the first answer for the whole process, so a setting that changes later is
    // not noticed.
    static const int width = config_number("?OCW");
    return width;
}

int vertical_scroll_width() { return GetSystemMetrics(SM_CXVSCROLL); }

int horizontal_scroll_height() { return GetSystemMetrics(SM_CYHSCROLL); }

// The field must already hold its new row and column, while the arguments are those it had before.
void move_field_control(int old_row, int old_col) {
    const Field field = current.field;
    const HWND window = window_handle();
    const HWND control = field_control_handle(field);
    if (window == nullptr || control == nullptr) return;

    // The control is shifted by the difference between the two positions, so an offset from its
    // cell survives: a control at 83 whose column moves from 80 to 120 ends at 123. A field height
    // of 0 keeps the control's present height.
    const RECT before = window_rect_in(control, window);
    const int x = before.left + column_to_x(field[field_def::col]) - column_to_x(old_col);
    const int y = before.top + row_to_y(field[field_def::row]) - row_to_y(old_row);
    const int height = field[field_def::height] != 0 ? height_to_cy(field[field_def::height]) : height_of(before);
    MoveWindow(control, x, y, width_to_cx(field[field_def::width]), height, FALSE);
    InvalidateRect(window, nullptr, FALSE);
    // Invalidating a window that clips its children does not reach them, so the control needs a
    // call of its own.
    if (current.window[window_def::clip_children]) InvalidateRect(control, nullptr, FALSE);
}

bool repeat_window_scrolled() {
    return current.window[window_def::sbar_sw] == ScrollBars::repeat && !current.panel.repeats().empty();
}

// Only state 0 gives way to the capture. A state of 1 stays 1 even while the window holds it.
int capture_owner_state(int state, HWND window) {
    constexpr int pressed = 2;
    return state == 0 && window != nullptr && GetCapture() == window ? pressed : state;
}

void open_field_link() {
    const std::string link{trimmed(current.field[field_def::help_keyword])};
    if (!link.empty()) execute_file(link);
}

} // namespace wyn
