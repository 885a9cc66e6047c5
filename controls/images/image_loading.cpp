/*
 * Brings what an image field shows into being before it is painted: a hosted control is created,
 * and a picture is put into the cache under its name. A picture first gets a fresh slot, which is
 * then filled according to its kind; when that fails, the picture stays there marked as not
 * loaded. Bitmap files are read, recoloured if the field asks for it, and turned into a device
 * bitmap with a palette that depends on the field's type. Releasing works by name, or for
 * everything at once.
 */
#include "controls/images/image_loading.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/control_colours.h"
#include "controls/field_controls/field_control.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/images/image_library.h"
#include "controls/images/image_palettes.h"
#include "controls/images/image_traits.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "fields/records/field_queries.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// White is what a transparent field leaves out when it is drawn.
Rgb field_background() {
    if (is_transparent_picture()) return {255, 255, 255};
    const COLORREF colour = colour_rgb(current_field_colour_id(), ColourSide::background);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

std::optional<BitmapFile> read_bitmap_file(const std::string& name) {
    const File file = open_file_searched(name);
    return file ? BitmapFile::read(as_bytes(file.read_rest())) : std::nullopt;
}

// The bitmap is made for the screen even during a print, since it stays in the cache.
void load_bitmap_file(CachedImage& image) {
    std::optional<BitmapFile> file = read_bitmap_file(image.name);
    if (!file) return;
    const Field& field = current.field;
    // Done before the palette and the bitmap are made, as both are built from the file as it is
    // then.
    if (field[field_def::bor_type] == Border::button_dynamic || field[field_def::dynamic_icon_mods])
        file->recolour_background(field_background());

    const WindowDc screen{nullptr};
    image.palette = create_image_palette(screen.get(), *file, field[field_def::type] != FieldType::bitmap);
    // Has to be in place before CreateDIBitmap, which matches the pixels to the colours of the
    // palette selected in the context.
    const RealisedPalette palette{screen.get(), image.palette.get()};
    const auto* info = reinterpret_cast<const BITMAPINFO*>(file->info().data());
    image.bitmap = OwnedBitmap{
        CreateDIBitmap(screen.get(), &info->bmiHeader, CBM_INIT, file->pixels().data(), info, DIB_RGB_COLORS)};
    image.size = {file->width(), file->height()};
    image.has_alpha = file->has_alpha();
    image.loaded = static_cast<bool>(image.bitmap);
}

// Whether the bitmap was loaded for the other of the two ways of using colours.
bool has_wrong_palette(const CachedImage& image) {
    if (image.kind != ImageKind::bitmap_file) return false;
    const FieldType type = current.field[field_def::type];
    // A picture with a palette is wrong for a plain bitmap field. One without is wrong only for an
    // exact field on a palette display, as other displays need none.
    if (image.palette) return type == FieldType::bitmap;
    return type == FieldType::bitmap_exact && is_palette_display(WindowDc{nullptr}.get());
}

void load_picture(const std::string& name) {
    if (const ImageRef cached = find_cached_image(name); cached && !has_wrong_palette(*cached)) return;
    // Puts a new, empty picture in place of one with the wrong palette. The reference held here
    // keeps it alive while it is being filled.
    const ImageRef image = claim_image_slot(name);
    switch (image->kind) {
    case ImageKind::bitmap_file: load_bitmap_file(*image); break;
    case ImageKind::library_picture: load_library_picture(*image); break;
    case ImageKind::window_capture:
        // Nothing is read for a capture: it takes the field's size now, and the window is captured
        // when it is printed.
        image->size = design_size();
        image->loaded = true;
        break;
    case ImageKind::none: break;
    }
}

bool has_child_of_another_process(HWND control) {
    DWORD process = 0;
    // Only the first child is looked at. A null control has no child, so the answer is then false.
    const HWND child = GetWindow(control, GW_CHILD);
    return child != nullptr && GetWindowThreadProcessId(child, &process) != 0 && process != GetCurrentProcessId();
}

void load_hosted_control(std::string_view value) {
    const Field field = current.field;
    if (field.has_state(field_state::shown)) return;
    // The control was made by an earlier load and has not been painted since, so it is only asked
    // to redraw.
    if (field.has_state(field_state::hosted_control_made)) {
        if (const HWND control = field_control_handle(field)) InvalidateRect(control, nullptr, TRUE);
        return;
    }
    create_hosted_control(value);
    const HWND control = field_control_handle(field);
    const bool being_edited =
        is_being_edited(field.panel()) && current.window[window_def::bor_type] == WindowBorder::none;
    if (being_edited && has_child_of_another_process(control)) drawing.foreign_control_window = control;
}

} // namespace

void load_image(std::string_view value) {
    if (is_media_field()) return;
    const std::string kept{value};
    if (is_hosted_control()) return load_hosted_control(kept);
    // A field without a window of its own must not keep a handle from what it showed before.
    if (!is_windowed_image()) store_field_control_handle(current.field, nullptr);
    if (names_a_picture(kept)) load_picture(picture_name_of(kept).name);
}

// Fields that show the same picture share its slot, so this takes it from all of them; the next
// one painted loads it again.
void release_image(std::string_view value) { free_image_slot(picture_name_of(std::string{value}).name); }

void free_all_images() {
    // The pictures go first, because freeing a library picture calls the DLL that the last step
    // unloads.
    clear_image_cache();
    release_shared_palette();
    unload_image_library();
}

} // namespace wyn
