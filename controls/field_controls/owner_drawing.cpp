/*
 * Paints buttons and static controls by hand in their field's font and colours. Both entry points
 * first open a ControlScope for the control, since the helpers read current.field, and then a
 * DrawingInto, since they draw into drawing.current_dc. Font and background come before the text,
 * because paint_background also sets the text colour and mode that draw_text relies on.
 */
#include "controls/field_controls/owner_drawing.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/field_colour.h"
#include "controls/field_controls/control_scope.h"
#include "controls/field_controls/field_control.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/text/text_measure.h"
#include "fields/records/field_kinds.h"
#include "fields/records/selection_state.h"
#include "windows/context/drawing.h"
#include "windows/context/themes.h"

namespace wyn {
namespace {

std::wstring painted_text(HWND control) {
    constexpr size_t longest = 99;
    // Characters past the 99th are neither drawn nor counted in the width of the focus rectangle.
    return window_text(control).substr(0, longest);
}

void select_field_font() {
    select_font_color(current.field[field_def::font_id]);
    select_panel_font();
}

void paint_background(const RECT& area) {
    const int colour = field_color(FieldColour::effective);
    // Set for every field, so that the text does not lay a block of background colour over what is
    // beneath it.
    SetBkMode(drawing.current_dc, TRANSPARENT);
    SetTextColor(drawing.current_dc, colour_rgb(colour, ColourSide::foreground));
    // With a transparent colour nothing is filled, and what the window has painted there remains.
    if (!has_transparent_background(colour))
        FillRect(drawing.current_dc, &area, colour_brush(colour, ColourSide::background));
}

// The area is taken by value because DrawTextW expects a rectangle that it may change.
void draw_text(const std::wstring& text, RECT area, UINT format) {
    DrawTextW(drawing.current_dc, text.data(), static_cast<int>(text.size()), &area, format);
}

void draw_choice_box(HWND window, const RECT& item) {
    constexpr LONG largest = 16;
    const LONG height = item.bottom - item.top;
    // The box is a square of at most 16 pixels, centred in the height: a height of 24 gives a box
    // of 16 set 4 pixels down, and a height of 12 a box of 12 with no offset.
    const LONG size = std::min(height, largest);
    RECT box{0, 0, size, size};
    OffsetRect(&box, item.left, item.top + (height - size) / 2);

    const bool radio = current.field[field_def::ctrl_type] == ControlKind::radio_button;
    const bool checked = is_item_selected() != 0;
    const bool greyed = current.field.has_state(field_state::applied_greyed);
    if (theme_active()) {
        draw_themed_choice(window, drawing.current_dc, box,
                           radio ? ThemedChoice::radio_button : ThemedChoice::check_box, checked, greyed);
    } else {
        DrawFrameControl(drawing.current_dc, &box, DFC_BUTTON,
                         (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | DFCS_ADJUSTRECT |
                             (checked ? DFCS_CHECKED : 0) | (greyed ? DFCS_INACTIVE : 0));
    }
}

} // namespace

void draw_owner_button(HWND window, const DRAWITEMSTRUCT& item) {
    const ControlScope scope{item.hwndItem};
    if (!scope) return;
    const DrawingInto into{item.hDC};
    select_field_font();
    const std::wstring text = painted_text(item.hwndItem);
    const int height = item.rcItem.bottom - item.rcItem.top;
    // False when Windows asks only for a change of focus or selection. Background and text are
    // then left as they are.
    const bool entire = (item.itemAction & ODA_DRAWENTIRE) != 0;

    RECT text_area = item.rcItem;
    if (is_choice_button()) {
        if (entire) paint_background(item.rcItem);
        // Drawn on every request, as a change of selection comes without ODA_DRAWENTIRE.
        draw_choice_box(window, item.rcItem);
        // Starts the text to the right of the box, which is never wider than the item is high: at
        // a height of 20 it begins at 21.
        text_area.left = height + 1;
    }
    if (entire) draw_text(text, text_area, DT_LEFT);
    // The focus rectangle is inverted: drawn for a change of focus, it comes or goes.
    if (entire ? (item.itemState & ODS_FOCUS) != 0 : (item.itemAction & ODA_FOCUS) != 0) {
        // For a choice button this begins one pixel before the text: a height of 20 and a text 50
        // wide give 20 to 71.
        const RECT focus_area{height, item.rcItem.top, height + 1 + text_extent(text).width, item.rcItem.bottom};
        DrawFocusRect(item.hDC, &focus_area);
    }
}

void paint_static_control(HWND control, HDC dc) {
    const ControlScope scope{control};
    if (!scope) return;
    const DrawingInto into{dc};
    select_field_font();
    // The whole client area is filled first, which wipes out a longer earlier text.
    paint_background(client_rect(control));

    const Justify justify = current.field[field_def::justify];
    UINT format = justify == Justify::right ? DT_RIGHT : justify == Justify::centre ? DT_CENTER : DT_LEFT;
    // Lets the text break between words as in an edit control, and leaves out a last line that
    // would be only partly visible.
    if (current.field[field_def::curs_skip] == Usage::multi_line) format |= DT_WORDBREAK | DT_EDITCONTROL;
    draw_text(painted_text(control), client_rect(control), format);
}

} // namespace wyn
