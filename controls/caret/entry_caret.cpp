/*
 * Places the text cursor of an entry field: it settles the focus, picks the caret's shape,
 * measures the text before the caret and moves the system caret there. The shared caret record
 * carries position, size and state from call to call, and its state decides whether a system caret
 * must be created, moved or left alone.
 */
#include "controls/caret/entry_caret.h"

#include "controls/field_controls/field_control.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/text/text_measure.h"
#include "controls/text/wide_text.h"
#include "core/events/event_state.h"
#include "core/fonts/fonts.h"
#include "core/window_table/unit_converters.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_kinds.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "windows/events/focus.h"
#include "wyn/records/font_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

int justified_entry_shift = 0;

struct CaretShape {
    int width = 8;
    int height = 1;
    int x_inset = 0;
    int y_offset = 0;
    bool secure = false;
};

CaretShape shape_of(CursorShow style) {
    // With no field, the caret is an underline on the row's last pixel line: y 19 in a row of 20.
    if (current.window[window_def::no_tabs_sw] != 0 || !current.field) return {.y_offset = row_to_y(1) - 1};
    // A font may give its height as a character height, which is negative.
    const int font_height = std::abs(current_font[font_def::height]);
    CaretShape shape{.secure = is_secure_field()};
    if (style == CursorShow::vertical_bar) shape.width = 2;
    if (style == CursorShow::vertical_bar || style == CursorShow::block) shape.height = font_height;
    else shape.y_offset = font_height - 1;
    if (const Border border = current.field[field_def::bor_type];
        border == Border::standard || border == Border::line) {
        shape.x_inset = three_d_mode() != 0 ? 3 : 2;
        shape.y_offset += 4;
    }
    return shape;
}

// From the start of the field's text area; none when the caret falls outside it.
std::optional<int> caret_offset(int index, std::string_view text, int field_width, const CaretShape& shape) {
    constexpr int least_measured = 30;
    const bool justified = edit_state.edit_justify != 0;
    if (index == 0 && !justified) return 0;

    const WindowDrawing window;
    select_panel_font();
    const int available = width_to_cx(field_width) - 2 * shape.x_inset;
    // Measures as many characters as fill the field, but at least 30 and never fewer than lie
    // before the caret. With 200 pixels and a zero 8 wide, 25 would fit, so 30 are taken.
    const int visible = std::max({available / std::max(text_extent(L"0").width, 1), least_measured, index});
    const std::wstring wide = to_wide(text.substr(0, visible));
    std::wstring_view measured = wide;
    int x = shape.secure ? index * text_extent(L"*").width : text_extent(measured.substr(0, as_size(index))).width;
    // The caret is held inside the right edge, but the result may be negative when the text is
    // wider than the field; place_entry_caret turns that into a shift.
    if (justified) return std::min(x + justify_text_offset(measured, available), available - shape.width);
    // Up to half the caret may stick out: with 100 pixels and a caret 8 wide, x 96 still counts
    // and 97 does not.
    if (x + shape.width / 2 > available) return std::nullopt;
    return x;
}

void remove_caret() {
    if (caret.state == CaretState::shown) HideCaret(caret.window);
    // Back in this state, the next placement creates the caret anew.
    if (caret.state != CaretState::none) caret.state = CaretState::created;
    clear_caret_position();
}

void take_focus() {
    caret.window = window_handle();
    if (converse_leaves_focus() || events.clicked_field_id != 0 || tab_control_takes_focus()) return;
    focus.focus_control = nullptr;
    // SetFocus runs the windows' focus handlers before it returns, and shape_of reads the current
    // font afterwards.
    const Restore font{current_font};
    if (caret.window) SetFocus(caret.window);
}

void move_system_caret(const CaretShape& shape) {
    if (caret.state == CaretState::none) return;
    if (caret.state == CaretState::created || caret.width != shape.width || caret.height != shape.height) {
        caret.width = shape.width;
        caret.height = shape.height;
        CreateCaret(caret.window, nullptr, caret.width, caret.height);
        // A new caret is hidden, whatever the one before it was.
        if (caret.state == CaretState::shown) ShowCaret(caret.window);
    }
    // The new position is already in the caret record, but the system caret is not moved in this
    // state.
    if (caret.state == CaretState::to_show_again) return;
    SetCaretPos(caret.x, caret.y);
    if (caret.state != CaretState::shown) caret.state = CaretState::hidden;
}

} // namespace

// Returns true only when the caret falls outside the field; its recorded position is then 0, 0 and
// the system caret stays where it was.
bool place_entry_caret(int row, int column, int index, std::string_view text, int field_width, CursorShow style) {
    // Must come before take_focus, which overwrites the window that HideCaret needs.
    if (style == CursorShow::none) remove_caret();
    else caret.x = caret.y = 0;
    take_focus();
    if (style == CursorShow::none) return false;

    const CaretShape shape = shape_of(style);
    justified_entry_shift = 0;
    const std::optional<int> offset = caret_offset(index, text, field_width, shape);
    if (!offset) return true;
    // An offset of -12 gives a shift of 12, which puts the caret at the start of the text area.
    if (edit_state.edit_justify != 0 && *offset < 0) justified_entry_shift = -*offset;

    const POINT cell = cell_origin(row, column);
    caret.x = cell.x + *offset + justified_entry_shift + shape.x_inset;
    caret.y = cell.y + shape.y_offset;
    move_system_caret(shape);
    return false;
}

// Without a reset, the shift of the last placement stays available for further calls; with one,
// the result is 0.
int take_justified_text_shift(bool reset) {
    if (reset) justified_entry_shift = 0;
    return justified_entry_shift;
}

} // namespace wyn
