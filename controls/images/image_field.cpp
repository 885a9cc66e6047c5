/*
 * Paints the current image field, which holds either a hosted control or a picture that is drawn
 * with the panel or in a window of the field's own. For a picture, the code finds or loads it,
 * settles the box, and then chooses by format and kind how to draw it. A field's own window is
 * created on the first paint; from then on the picture is drawn when that window gets WM_PAINT,
 * which refreshes the field with the window's context in place. Every step works on the shared
 * current field, panel and window and on the `drawing` context.
 */
#include "controls/images/image_field.h"

#include "controls/colours/colour_cache.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/hidden_controls.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/images/bitmap_painting.h"
#include "controls/images/image_library.h"
#include "controls/images/image_loading.h"
#include "controls/images/image_traits.h"
#include "controls/images/picture_button.h"
#include "controls/printing/forms_hooks.h"
#include "controls/printing/window_capture.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/text/text.h"
#include "core/window_table/unit_converters.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_queries.h"
#include "windows/classes/window_classes.h"
#include "windows/context/handles.h"
#include "windows/creation/window_creation.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

SpecialFormat spec_fmt() { return current.field[field_def::spec_fmt]; }
bool is_splitter() { return current.field[field_def::type] == FieldType::splitter; }

void draw_missing_image_hatch() {
    const WindowDrawing window_drawing;
    const SavedDc saved{window_drawing.dc()};
    // The brush gives only the diagonal lines. The gaps between them are filled with the context's
    // background colour, and only in OPAQUE mode, so both are set before the fill.
    const OwnedBrush hatch{CreateHatchBrush(HS_DIAGCROSS, colour_rgb(colr::of_window, ColourSide::foreground))};
    SetBkColor(window_drawing.dc(), colour_rgb(current.window[window_def::colr], ColourSide::background));
    SetBkMode(window_drawing.dc(), OPAQUE);
    const RECT area = as_rect(drawing_box());
    FillRect(window_drawing.dc(), &area, hatch.get());
}

void reveal_hosted_control(HWND control) {
    const HWND parent = window_handle();
    // Shown without taking the focus and painted at once. Its area is then validated in the
    // parent, so that the parent does not paint that part again on its account.
    ShowWindow(control, SW_SHOWNA);
    UpdateWindow(control);
    const RECT area = window_rect_in(control, parent);
    ValidateRect(parent, &area);
}

void paint_hosted_field(std::string_view value) {
    const Field field = current.field;
    const HWND control = field_control_handle(field);
    if (control == nullptr) {
        draw_missing_image_hatch();
    } else if (!field.has_state(field_state::shown)) {
        if (field[field_def::paints_into_context]) paint_hosted_control(value, WindowDrawing{}.dc());
        if (!drawing.printing() && !IsWindowVisible(control)) reveal_hosted_control(control);
        field.set(field_def::paints_into_context, false);
    }
    // load_hosted_control makes no second control while this state is set. Once it is cleared, the
    // next load of a field that is not shown creates its control anew.
    field.set_state(field_state::hosted_control_made, false);
}

// Null when there is none to show.
ImageRef picture_for(std::string_view value, const PictureName& name) {
    if (!names_a_picture(value)) return nullptr;
    if (!find_cached_image(name.name)) load_image(value);
    // Looked up again, since loading only fills the cache. A picture that failed is found too, but
    // is not `loaded`, so the answer is null and the hatch is drawn.
    ImageRef image = find_cached_image(name.name);
    return image && image->loaded ? image : nullptr;
}

// Where a plain picture goes. One that sizes its field changes the field's definition too.
Box size_for_picture(Box box, PixelSize picture) {
    if (spec_fmt() == SpecialFormat::keep_aspect) return fit_keep_aspect(picture, box);
    if (spec_fmt() != SpecialFormat::size_field_to_image) return box;
    const auto [width, height] = device_size(picture);
    current.field.set(field_def::width, cell_scale().columns_covering(10 * width));
    current.field.set(field_def::height, cell_scale().rows_covering(10 * height));
    return {box.x, box.y, width, height};
}

// Fields with a window of their own.

int frame_margin() {
    // The comparison relies on the order of the field types: bitmap_push_button and those after it
    // can have a frame. create_field_window grows the window by this margin and enter_field_window
    // starts drawing that far inside it, so both must use the same value.
    const bool framed = current.field[field_def::type] >= FieldType::bitmap_push_button &&
                        has_outer_frame(current.field[field_def::bor_type]);
    return framed ? 1 : 0;
}

void create_field_window(const Box& box) {
    const Field field = current.field;
    const Box outer = box.grown(frame_margin());
    const std::string class_name =
        window_class_name(is_splitter() ? WindowClass::splitter_field : WindowClass::custom_field);
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id::plain + field.id()));
    const HWND window =
        CreateWindowExA(0, class_name.c_str(), "", control_clip_style() | WS_CHILD | WS_VISIBLE, outer.x, outer.y,
                        outer.width, outer.height, window_handle(), id, host_instance(), nullptr);
    // Handle and state are stored before UpdateWindow, which sends WM_PAINT before it returns. The
    // state is set even when there is no window, so a failed creation is not repeated at the next
    // paint.
    store_field_control_handle(field, window);
    field.set_state(field_state::shown, true);
    if (window != nullptr) UpdateWindow(window);
}

// The panel is being painted, and the field's window will paint itself.
void repaint_with_panel() {
    const HWND window = field_control_handle();
    const bool first_display = current.panel[panel_def::initial_sw] != InitialState::displayed;
    // A parent that clips its children leaves their area unpainted. A transparent picture needs
    // what lies beneath it, so on the panel's first display its window is hidden while the panel
    // paints.
    if (current.window[window_def::clip_children] && is_transparent_picture() && first_display &&
        control_in_paint_area(window))
        hide_control_for_this_paint();
    else if (current.panel[panel_def::overlaid_icons]) UpdateWindow(window);
}

// Answers where to draw in the field's window; nowhere, unless that is being painted now.
std::optional<Box> enter_field_window(const Box& box) {
    if (drawing.printing()) return std::nullopt;
    if (!drawing.in_field_window() && !current.field.has_state(field_state::shown)) {
        create_field_window(box);
        return std::nullopt;
    }
    // Only the panel editor shows a splitter.
    if (is_splitter() && !is_being_edited(current.panel)) return std::nullopt;
    // Inside its own window the field's place in the panel no longer counts: drawing starts at 0,0
    // or, with a frame, at 1,1.
    if (drawing.in_field_window()) return Box{frame_margin(), frame_margin(), box.width, box.height};
    repaint_with_panel();
    return std::nullopt;
}

// Pictures.

void print_bitmap(const CachedImage& image, Box box) {
    std::optional<SIZE> clipped_source;
    if (spec_fmt() == SpecialFormat::clip_image) {
        const PixelSize room = design_size();
        const PixelSize printed = device_size(image.size);
        // Width and height are treated separately. With room for 100 design pixels, a picture 60
        // wide prints at its own device width from a source of 60, while one 150 wide fills the
        // box from a source of 100.
        if (image.size.width < room.width) box.width = printed.width;
        if (image.size.height < room.height) box.height = printed.height;
        clipped_source = SIZE{std::min(image.size.width, room.width), std::min(image.size.height, room.height)};
    }
    forms_hook_do_bitmap(image.name, drawing.current_dc, as_rect(box), clipped_source);
}

void draw_bitmap(const CachedImage& image, std::string_view value, const PictureName& name, const Box& box,
                 bool active) {
    if (drawing.printing()) print_bitmap(image, box);
    else if (spec_fmt() == SpecialFormat::button_text_with_image)
        draw_captioned_picture(image, trimmed(slice(value, 0, as_size(current.field[field_def::item_len]))), box);
    else if (is_picture_button()) draw_button_picture(image, name, box, active);
    else draw_plain_picture(image, name, box);
}

// It leaves the cache, so that the next print takes the field's size anew.
void draw_window_capture(const CachedImage& image) {
    if (drawing.printing()) capture_to_printer(image.name, image_target_box(image.size), spec_fmt());
    // The caller's reference keeps `image` and its name alive after the slot is emptied.
    free_image_slot(image.name);
}

// A text button shows its value from the chosen caption on. Of a value with several captions only the chosen one
// counts: the others, and the hint behind them, are no part of it.
std::string_view caption_in(std::string_view value, const PictureName& chosen) {
    // The chosen caption starts at `offset`. With several captions and an item length of 20, at
    // most 20 characters from there are kept before trimming; otherwise all the rest is.
    const std::string_view rest = slice(value, chosen.offset);
    const int item_len = current.field[field_def::item_len];
    if (!current.field[field_def::multiple_image_button] || item_len <= 0) return trimmed(rest);
    return trimmed(slice(rest, 0, as_size(item_len)));
}

void draw_text_button(std::string_view caption, const Box& box, bool active) {
    if (is_picture_button() && !drawing.printing())
        draw_picture_button_text(draw_picture_button_frame(box, active), caption);
}

void paint_picture_field(std::string_view value, bool active) {
    const PictureName name = picture_name_of(value);
    const ImageRef image = picture_for(value, name);
    std::optional<Box> box = field_box();
    if (image && !is_picture_button()) box = size_for_picture(*box, image->size);
    // Comes after size_for_picture, so that a new window is created at the picture's size. No box
    // means that there is nothing to draw now, because the window has just been created or paints
    // itself.
    if (is_windowed_image()) box = enter_field_window(*box);
    if (!box) return;

    const WindowDrawing window_drawing;
    // Asked before the picture is looked at: a text button needs none, and would otherwise get the
    // hatch.
    if (spec_fmt() == SpecialFormat::button_text) draw_text_button(caption_in(value, name), *box, active);
    else if (!image) draw_missing_image_hatch();
    else if (image->kind == ImageKind::window_capture) draw_window_capture(*image);
    else if (image->kind == ImageKind::library_picture) draw_library_picture(*image);
    else draw_bitmap(*image, value, name, *box, active);
}

} // namespace

void paint_image_field(std::string_view value, bool active) {
    if (is_media_field()) return;
    // A copy, so that the text stays the same whatever loading or creating a control does to the
    // storage behind `value`.
    const std::string kept{value};
    if (is_hosted_control()) paint_hosted_field(kept);
    else paint_picture_field(kept, active);
}

void paint_field_window(HDC dc) {
    const InFieldWindow inside{dc};
    const Panel panel = current.panel;
    const InitialState before = panel[panel_def::initial_sw];
    // The panel counts as merely loaded for this one refresh. The old state is put back right
    // after it, since the rest of the panel goes by it too.
    panel.set(panel_def::initial_sw, InitialState::loaded);
    refresh_current_field();
    panel.set(panel_def::initial_sw, before);
}

} // namespace wyn
