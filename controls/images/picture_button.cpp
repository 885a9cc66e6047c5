/*
 * Paints a picture button in layers: the background, the frame line, the 3-D edges and, by a
 * separate call, the caption. The frame call settles the border and box from the field and its
 * style, and returns them with the pressed state as a ButtonFace. That face is then passed to the
 * caption call, so that the text moves with the edges. Both calls draw in the current context for
 * the current field, and a style generally gives way to the field's own settings unless the button
 * is active.
 */
#include "controls/images/picture_button.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/control_colours.h"
#include "controls/field_controls/field_control.h"
#include "controls/fills/pixel_fills.h"
#include "controls/fonts/screen_fonts.h"
#include "controls/images/image_traits.h"
#include "controls/styles/field_style.h"
#include "controls/text/text_measure.h"
#include "controls/text/text_run.h"
#include "controls/text/wide_text.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/window_table/unit_converters.h"
#include "fields/editing/edit_state.h"
#include "fields/format/mnemonic_text.h"
#include "fields/records/output_state.h"
#include "windows/context/cell_metrics.h"
#include "windows/context/drawing.h"
#include "windows/context/themes.h"
#include "windows/field_windows/field_press.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int default_corner_radius = 5;
// A frame without a bottom border reaches this far below the field, where it is cut off.
constexpr int open_bottom_depth = 5;
constexpr int caption_margin = 2;

StyleState style_state(bool active) {
    constexpr int hovered = 2;
    return {.active = active, .hover = capture_owner_state(active, field_control_handle()) == hovered};
}

bool is_rounded(Border border) {
    return border == Border::button_none_rounded || border == Border::button_rounded_line;
}

int corner_radius(const StyleRule& style) {
    const int pixels = style.corner_radius != 0 ? style.corner_radius : default_corner_radius;
    // The radius goes from pixels to tenths of a cell, then to the units of the context: 5 pixels
    // with cells 8 wide become 50 / 8 = 6 tenths. The lower bound of 1 prevents a division by
    // zero.
    return width_to_cx(pixels * 10 / std::max<int>(current.window[window_def::cell_width], 1));
}

int extra_depth(Border border) {
    return !has_3d_edges(border) && current.field[field_def::no_icon_bottom_border] ? open_bottom_depth : 0;
}

// The style's border replaces the field's when the field has none or the button is active,
// provided that the style names one. The two "within" kinds become the ordinary kind in a box one
// pixel smaller, because the outer frame is drawn one pixel outside the face: a box 100 by 20
// gives a face 98 by 18, and its frame is 100 by 20 again.
ButtonFace choose_face(Box box, bool active, const StyleRule& style) {
    Border border = current.field[field_def::bor_type];
    if ((border == Border::none || active) && style.border_style != Border::none) border = style.border_style;
    if (border == Border::button_rounded_within) return {box.grown(-1), Border::button_rounded, active};
    if (border == Border::button_square_within) return {box.grown(-1), Border::button_square, active};
    return {box, border, active};
}

// The face.

struct FaceColour {
    int number;
    bool may_be_gradient;
};

// Chooses the colour number when the style gives no background. A transparent button in a window
// of its own takes the panel's colour if the parent clips its children and the panel is not being
// edited. Next comes the active colour of an unprotected text button, and last the field's usual
// colour. A gradient is allowed only for a colour set on the field itself or for the active
// colour.
FaceColour face_colour(bool active) {
    const Field& field = current.field;
    const bool own_colour = field[field_def::colr] != 0;
    const int panel_colour = current.panel[panel_def::colr];
    if (is_windowed_image() && current.window[window_def::clip_children] && !is_being_edited(current.panel) &&
        is_transparent_picture())
        return {panel_colour, own_colour};
    if (active && field[field_def::spec_fmt] == SpecialFormat::button_text && field[field_def::cur_colr] != 0 &&
        field[field_def::output] != Protection::protect)
        return {field[field_def::cur_colr], true};
    return {current_field_colour_id(), own_colour};
}

void fill_box(const Box& box, int colour) {
    const RECT area = as_rect(box);
    FillRect(drawing.current_dc, &area, colour_brush(colour, ColourSide::background));
}

std::optional<StyleColour> styled_background(bool active) {
    // A colour set on the field beats the style's background, except while the button is active.
    if (current.field[field_def::colr] != 0 && !active) return std::nullopt;
    StyleState state = style_state(active);
    state.disabled = is_greyed_field();
    return field_style(state).background_colour;
}

// False when the face is left transparent.
bool fill_face(const ButtonFace& face, const StyleRule& style) {
    // Puts the clip region back on every return, so the rounded clipping affects the background
    // alone and not the frame or edges drawn later.
    const SavedDc unclipped{drawing.current_dc};
    if (is_rounded(face.border)) {
        const int radius = corner_radius(style);
        // The region leaves out its right and bottom edges, hence the extra pixel. With an open
        // bottom it reaches 5 further down, like the frame, so that the lower corners are rounded
        // below the face and not within it.
        const OwnedRegion rounded{CreateRoundRectRgn(face.box.x, face.box.y, face.box.right() + 1,
                                                     face.box.bottom() + 1 + extra_depth(face.border), radius, radius)};
        // The region is combined with the clipping already in force, and GDI keeps a copy, so the
        // region object can be destroyed at the end of the block.
        ExtSelectClipRgn(drawing.current_dc, rounded.get(), RGN_AND);
    }
    const FaceColour colour = face_colour(face.active);
    // The order matters: a style's background covers even a transparent button, and so does a
    // gradient. Only when neither applies is the face left unpainted, which draw_edges has to be
    // told.
    if (const auto background = styled_background(face.active)) {
        const StyleColourOverride styled{background};
        fill_box(face.box, colour.number);
    } else if (colour.may_be_gradient && has_gradient_background(colour.number)) {
        gradient_fill_rect(as_rect(face.box), colour.number);
    } else if (is_transparent_picture()) {
        return false;
    } else {
        fill_box(face.box, colour.number);
    }
    return true;
}

// The frame.

HPEN line_frame_pen(bool active, const StyleRule& style) {
    const int colour = current.field[field_def::bor_colr];
    // The style's colour counts if the field has no border colour or the button is active. The
    // override has to exist before the pen is asked for.
    const StyleColourOverride styled{colour == 0 || active ? style.border_colour : std::nullopt};
    return colour_pen(colour, ColourSide::foreground);
}

// Sets the four corner pixels of the frame to the panel's background, which makes a square frame
// look slightly rounded. The last column and row are at right() - 1 and bottom() - 1, because
// Rectangle leaves out its right and bottom edges.
void soften_corners(const Box& frame) {
    const COLORREF ground = colour_rgb(resolve_window_colour(current.panel[panel_def::colr]), ColourSide::background);
    for (const int x : {frame.x, frame.right() - 1})
        for (const int y : {frame.y, frame.bottom() - 1}) SetPixel(drawing.current_dc, x, y, ground);
}

// Line borders run along the box itself in the border colour, and outer frames lie one pixel
// outside it in the window's colour. Borders of neither sort get no frame.
void draw_frame(const ButtonFace& face, const StyleRule& style) {
    const bool line = face.border == Border::button_line || face.border == Border::button_rounded_line;
    if (!line && !has_outer_frame(face.border)) return;

    const HDC dc = drawing.current_dc;
    // With a null brush the shapes are outlines only, so the background painted before them
    // survives.
    const SelectedObject brush{dc, null_brush()};
    const SelectedObject pen{dc, line ? line_frame_pen(face.active, style)
                                      : colour_pen(colr::of_window, ColourSide::foreground)};
    const Box frame = line ? face.box : face.box.grown(1);
    const int bottom = frame.bottom() + extra_depth(face.border);
    if (face.border == Border::button_rounded_line)
        RoundRect(dc, frame.x, frame.y, frame.right(), bottom, corner_radius(style), corner_radius(style));
    else Rectangle(dc, frame.x, frame.y, frame.right(), bottom);
    // This border has 3-D edges, so extra_depth gave 0 and the frame's bottom is where the corners
    // are.
    if (face.border == Border::button_rounded) soften_corners(frame);
}

// The 3-D edges.

// A transparent button is pressed by having its window repainted, which knows nothing of the press.
bool is_pressed_through_repaint() {
    const HWND window = field_control_handle();
    return !current.window[window_def::clip_children] && window != nullptr &&
           window == field_press.pressed_field_window && !field_press.pointer_outside_field && is_transparent_picture();
}

bool is_dynamic_button() { return is_windowed_image() && current.field[field_def::bor_type] == Border::button_dynamic; }

// A dynamic button in a window of its own looks flat until it is active, has the mouse capture or
// has the focus. Other borders with 3-D edges show them at all times, and a dynamic border shows
// none if the field has dynamic_icon_mods set.
bool shows_edges(const ButtonFace& face) {
    if (!has_3d_edges(face.border)) return false;
    if (face.border == Border::button_dynamic && current.field[field_def::dynamic_icon_mods]) return false;
    if (face.active || !is_dynamic_button()) return true;
    const HWND window = field_control_handle();
    return GetCapture() == window || GetFocus() == window;
}

void draw_corner_line(ColourSide side, const std::array<POINT, 3>& points) {
    const SelectedObject pen{drawing.current_dc, colour_pen(colr::button_edges, side)};
    Polyline(drawing.current_dc, points.data(), static_cast<int>(points.size()));
}

// Polyline leaves out its last point, so each line is given an end one pixel beyond the last one
// painted. For a raised box 20 by 10 at 0,0 the outer shadow runs from 0,9 to 19,9 and up to
// 19,-1, which paints as far as 19,0. Raised boxes have a double shadow at the bottom right,
// sunken ones at the top left.
void draw_edge_lines(const Box& box, bool sunken) {
    constexpr ColourSide light = ColourSide::foreground;
    constexpr ColourSide shadow = ColourSide::background;
    const auto [left, top, right, bottom] = as_rect(box);
    if (sunken) {
        draw_corner_line(shadow, {{{left, bottom - 1}, {left, top}, {right, top}}});
        draw_corner_line(shadow, {{{left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1}}});
        draw_corner_line(light, {{{left + 1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}}});
    } else {
        draw_corner_line(light, {{{left, bottom - 2}, {left, top}, {right - 1, top}}});
        draw_corner_line(shadow, {{{left, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top - 1}}});
        draw_corner_line(shadow, {{{left + 1, bottom - 2}, {right - 2, bottom - 2}, {right - 2, top}}});
    }
}

void draw_edges(const ButtonFace& face, bool filled) {
    // Only a dynamic button tries the theme. If the theme draws nothing, the plain edges below are
    // used.
    if (is_dynamic_button() &&
        draw_themed_button(field_control_handle(), drawing.current_dc, as_rect(face.box), face.active))
        return;
    // A face left transparent gets the panel's colour here, so the edges enclose a solid ground.
    if (!filled) fill_box(face.box, resolve_window_colour(current.panel[panel_def::colr]));
    draw_edge_lines(face.box, face.active);
}

// The caption.

void select_caption_font(bool active, const StyleRule& style) {
    // The style's font is tried if the field has none or the button is active. The field's font is
    // the fallback, also when the style cannot supply one.
    const bool styled = (active || current.field[field_def::font_id] == 0) && select_font_of_style(style);
    if (!styled) select_font_color(current_field_font_id());
}

struct CaptionColour {
    int number;
    std::optional<StyleColour> styled;
};

// The field's active colour comes first and shuts out the style. Otherwise the number is the
// greyed or the usual colour, and the style's text colour goes with it if the button is active or
// the field has no colour of its own.
CaptionColour caption_colour(bool active, const StyleRule& style) {
    const Field field = current.field;
    if (active && field[field_def::cur_colr] != 0) return {field[field_def::cur_colr], std::nullopt};
    const int own = effective_output_state() == Protection::greyed ? colr::greyed : current_field_colour_id();
    return {own, active || field[field_def::colr] == 0 ? style.text_colour : std::nullopt};
}

// Finds the caption's start again by the justification in edit_state, which the caller must have
// set. Measuring moves the start of `shown` past leading blanks, and these are taken off the place
// of the mnemonic: in "  Save" with position 3, 3 - 1 - 2 = 0 underlines the first letter of
// "Save".
void underline_mnemonic(const Box& box, const MnemonicText& caption, int colour) {
    select_panel_font();
    const std::wstring wide = to_wide(caption.text);
    std::wstring_view shown = wide;
    const int x = box.x + justify_text_offset(shown, box.width);
    const bool centred = static_cast<Justify>(edit_state.edit_justify) == Justify::centre_vertically;
    const int y = box.y + (centred ? centre_text_vertically(box.height) : 0);
    const auto leading_blanks = static_cast<int>(shown.data() - wide.data());
    // A caption that overruns its face starts at 0 or left of it, which underline_char's negative place cannot say.
    underline_char_at(x, y, caption.position - 1 - leading_blanks, slice(caption.text, as_size(leading_blanks)),
                      colour);
}

} // namespace

// Works by exclusion: a border not named here has edges, and that includes Border::none.
bool has_3d_edges(Border border) {
    return border != Border::button_none && border != Border::button_line && !is_rounded(border);
}

bool has_outer_frame(Border border) {
    return has_3d_edges(border) && border != Border::button_raised && border != Border::button_dynamic;
}

ButtonFace draw_picture_button_frame(Box box, bool active) {
    const StyleRule& style = field_style(style_state(active));
    ButtonFace face = choose_face(box, active, style);
    const bool filled = fill_face(face, style);
    draw_frame(face, style);
    // Set only after the face and frame are drawn, so these keep their unpressed look while the
    // edges and the caption show the press.
    if (is_pressed_through_repaint()) face.active = true;
    if (shows_edges(face)) draw_edges(face, filled);
    return face;
}

void draw_picture_button_text(const ButtonFace& face, std::string_view caption) {
    // A pressed caption moves one pixel right and down with the edges. With a justification the
    // margin follows: a face 100 by 20 at 0,0 gives text 96 by 16 at 3,3.
    Box box = face.active && has_3d_edges(face.border) ? face.box.moved(1, 1) : face.box;
    const Justify justify = current.field[field_def::justify];
    if (justify != Justify::none) box = box.grown(-caption_margin);
    // The justification is lent to edit_state until the end of this method, as underline_mnemonic
    // reads it there.
    const Restore justified{edit_state.edit_justify,
                            static_cast<char>(justify != Justify::none ? justify : Justify::centre_vertically)};

    const StyleRule& style = field_style(style_state(face.active));
    select_caption_font(face.active, style);
    const MnemonicText text = strip_mnemonic_marker(caption);
    const CaptionColour colour = caption_colour(face.active, style);
    const StyleColourOverride styled{colour.styled};
    draw_text_run(box.y, box.x, box.width, box.height, text.text, colour.number,
                  text_attribute::in_pixels | text_attribute::wrapped | text_attribute::rich);
    if (text.position != 0) underline_mnemonic(box, text, colour.number);
}

} // namespace wyn
