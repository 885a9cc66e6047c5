/*
 * Chooses the colours of a field control when Windows asks for them before painting it.
 * answer_control_colour enters the control's scope, own_colour_of picks a colour number from
 * cursor, group or field, and apply_colour sets up the context and answers the background brush.
 * The helpers read current.field and current.group, so they are valid only inside that scope.
 * mark_current_control has to be kept up to date as the cursor moves, since the cursor colour
 * depends on the handle it stores.
 */
#include "controls/colours/control_colours.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/field_colour.h"
#include "controls/field_controls/control_scope.h"
#include "controls/field_controls/field_control.h"
#include "core/groups/groups.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "windows/classes/window_classes.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// The control that has the cursor colour.
HWND current_control_window = nullptr;

// The control's id carries the mark: ids above this limit were given to controls that take part in
// colouring.
bool is_coloured(HWND control) { return GetDlgCtrlID(control) > control_id::coloured; }

bool paints_own_background(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    // An entry field shown as a windowed static does not count, although its kind is `entry`.
    return kind == ControlKind::list_box || kind == ControlKind::combo_box ||
           (kind == ControlKind::entry && !field[field_def::windowed_static]);
}

int entry_colour(int edit_options) {
    const int colour = (edit_options & edit_option::panel_colour) != 0
                           ? resolve_window_colour(field_color(FieldColour::effective))
                           : field_color(FieldColour::raw);
    const bool keeps_colour = (edit_options & edit_option::display_only_keeps_colour) != 0;
    // Standard would leave the control to Windows. With this option colr::window is answered
    // instead, so the field gets window colours even when it is display-only; a greyed field still
    // answers standard.
    return colour == colr::standard && keeps_colour && field_output_mode() != Protection::greyed ? colr::window
                                                                                                 : colour;
}

// The colour in which the field's group highlights this occurrence; 0 when it does not.
int group_highlight_colour() {
    const int group_id = current.field[field_def::group_id];
    // current.group is read only after find_group has succeeded for this id.
    if (group_id == 0 || !find_group(group_id)) return colr::standard;
    if (current.group[group_def::highlighted_occurrence] != visible_occurrence()) return colr::standard;
    const int colour = current.group[group_def::cur_colr];
    return colour != colr::standard ? colour : colr::highlight;
}

// 0 leaves the control as Windows paints it.
int own_colour_of(HWND control, int edit_options) {
    // The control with the cursor returns here even when its cursor colour is 0, so neither the
    // group highlight nor the field's own colour applies to it.
    if (control == current_control_window) return effective_cursor_colour(current.field[field_def::cur_colr]);
    if (const int highlight = group_highlight_colour()) return highlight;
    return current.field[field_def::ctrl_type] == ControlKind::entry ? entry_colour(edit_options)
                                                                     : field_color(FieldColour::raw);
}

// A display-only list shows its first items. One whose ground is transparent is left to Windows to paint.
void keep_display_only_list_at_top(HWND control) {
    if (current.field[field_def::ctrl_type] == ControlKind::list_box &&
        field_output_mode() == Protection::display_only && SendMessageW(control, LB_GETTOPINDEX, 0, 0) != 0)
        PostMessageW(control, LB_SETTOPINDEX, 0, 0);
}

HBRUSH apply_colour(HWND control, HDC dc, int colour) {
    if (!has_transparent_background(colour)) {
        SetBkColor(dc, colour_rgb(colour, ColourSide::background));
    } else if (paints_own_background(current.field)) {
        // Null hands these kinds back to Windows before the text colour is set.
        return nullptr;
    } else {
        // Text is drawn without a ground of its own, and colour_brush answers the null brush, so
        // what lies behind the control stays visible.
        SetBkMode(dc, TRANSPARENT);
        SetBkColor(dc, RGB(255, 255, 255));
    }
    SetTextColor(dc, colour_rgb(colour, ColourSide::foreground));
    keep_display_only_list_at_top(control);
    return colour_brush(colour, ColourSide::background);
}

} // namespace

HBRUSH answer_control_colour(HDC dc, HWND control, int edit_options) {
    if (!is_coloured(control)) return nullptr;
    const ControlScope scope{control};
    if (!scope) return nullptr;
    // Palette colours are matched to the control's own context during this call; the previous
    // setting returns on every way out.
    const Restore matched_on{control_colour_dc, dc};

    int colour = own_colour_of(control, edit_options);
    if (colour == colr::standard) {
        // Other kinds without a colour are left to Windows. Buttons take the panel's or the
        // window's colour, so that they blend with the ground around them.
        if (!is_button_field()) return nullptr;
        colour = resolve_window_colour(effective_colour(colr::standard));
    }
    return apply_colour(control, dc, colour);
}

bool control_ignores_clicks(HWND control) {
    if (!is_coloured(control)) return false;
    const ControlScope scope{control};
    return scope && field_output_mode() == Protection::display_only;
}

void mark_current_control(bool on) { current_control_window = on ? field_control_handle() : nullptr; }

int current_field_colour_id() {
    const int colour = current.field[field_def::colr];
    return colour != colr::standard ? colour : resolve_window_colour(current.panel[panel_def::colr]);
}

} // namespace wyn
