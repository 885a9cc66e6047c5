/*
 * Passes pictures to an outside DLL that has a single entry point, with one record carrying the
 * arguments and the answers of every operation. The DLL is looked for when the first picture is
 * loaded, and the handles it answers are kept with the picture and handed back for drawing,
 * printing and freeing. Where a picture goes follows from the field's format. Pictures have to be
 * freed before the library is unloaded, because without the entry point a free does nothing.
 */
#include "controls/images/image_library.h"

#include "controls/images/image_traits.h"
#include "core/configuration/configuration.h"
#include "core/files/library.h"
#include "core/files/search_path.h"
#include "core/panels/current.h"
#include "core/trace/error_report.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/drawing.h"
#include "windows/context/handles.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

enum class Operation : int32_t { load = 1, draw = 2, free = 3, draw_fitted = 4, print = 5 };

struct ImageLibraryRecord {
    std::array<char, 255> name{};
    char clipping = 0; // "y" back from a load: the library can clip; "z" to a drawing: it is to
    void* bitmap = nullptr;
    HDC dc = nullptr;
    RECT target{}; // a load answers the picture's size in `right` and `bottom`
    RECT window_area{};
    void* second_handle = nullptr;
    HWND window = nullptr;

    // The size of the part to show takes the last eight bytes of the name.
    void clip_to(PixelSize source) {
        clipping = 'z';
        // Bytes 247 to 254 of the name, width first. That is no aligned place for an int32_t, so
        // the two numbers are stored as bytes.
        store<std::array<int32_t, 2>>(as_writable_bytes(name), name.size() - 8, {source.width, source.height});
    }
};
// The DLL reads and writes this layout, so no member may move: the name and `clipping` fill 256
// bytes, two pointers bring `target` to 272, and two rectangles and two more pointers end at 320.
static_assert(sizeof(ImageLibraryRecord) == 320 && offsetof(ImageLibraryRecord, target) == 272);

using Entry = int32_t(Operation, int32_t report_errors, ImageLibraryRecord*);

struct ImageLibrary {
    bool tried = false;
    Library library;
    Entry* entry = nullptr;
    bool can_clip = false;

    void reset() { *this = {}; }
};

ImageLibrary image_library;

bool image_library_available() {
    // Marked as tried before the attempt, so a DLL that is not there is searched for once and not
    // for every picture. Only a reset allows another try.
    if (!std::exchange(image_library.tried, true)) {
        image_library.library = load_library_searched(config_prefix() + "IMA64.DLL");
        image_library.entry = image_library.library.entry<Entry>("_wynimage");
    }
    return image_library.entry != nullptr;
}

// True when the library has done it.
bool call_image_dll(Operation operation, ImageLibraryRecord& record) {
    // The entry point answers 0 for success. Without a library this is false and the record stays
    // as it was.
    return image_library.entry != nullptr && image_library.entry(operation, errors_always_reported(), &record) == 0;
}

bool is_fitted(SpecialFormat format) {
    return format == SpecialFormat::size_image_to_field || format == SpecialFormat::keep_aspect;
}

// The field shows as much of the picture as it has room for in design pixels. A source side is given only where
// the picture is smaller than the room; 0 leaves that side to the library.
void set_clipped_target(ImageLibraryRecord& record, PixelSize picture) {
    Box target = drawing_box();
    const PixelSize room = design_size();
    PixelSize source{};
    if (picture.width < room.width) {
        // For a room of 100 and a target 200 wide, a picture 50 wide gets a target of 200 * 50 /
        // 100 = 100 and a source of 50. One 150 wide keeps the 200 and a source of 0. Multiplying
        // first keeps the whole-number division from losing the ratio.
        target.width = target.width * picture.width / room.width;
        source.width = picture.width;
    }
    if (picture.height < room.height) {
        target.height = target.height * picture.height / room.height;
        source.height = picture.height;
    }
    record.target = as_rect(target);
    record.clip_to(source);
}

} // namespace

void load_library_picture(CachedImage& image) {
    if (!image_library_available()) return;
    const auto path = image.name.starts_with("STREAMING") ? image.name : find_file_searched(image.name);
    ImageLibraryRecord record;
    // The name must end in a zero byte, which the zero-filled array supplies as long as the path
    // has at most 254 characters. A longer path leaves the picture not loaded.
    if (!path || path->size() >= record.name.size()) return;
    path->copy(record.name.data(), path->size());

    const WindowDrawing window_drawing;
    record.dc = window_drawing.dc();
    record.window = window_handle();
    if (!call_image_dll(Operation::load, record)) return;
    image.library = {record.bitmap, record.second_handle};
    // The size comes from outside, so each side is held between 0 and 32767: -5 becomes 0 and
    // 40000 becomes 32767.
    image.size = {std::clamp<int>(record.target.right, 0, INT16_MAX),
                  std::clamp<int>(record.target.bottom, 0, INT16_MAX)};
    image.loaded = record.bitmap != nullptr;
    // Kept for the library as a whole: one picture that reports it turns clipping on for all,
    // until the library is unloaded.
    if (record.clipping == 'y') image_library.can_clip = true;
}

void draw_library_picture(const CachedImage& image) {
    const SpecialFormat format = current.field[field_def::spec_fmt];
    ImageLibraryRecord record{.bitmap = image.library.bitmap,
                              .dc = drawing.current_dc,
                              .target = as_rect(image_target_box(image.size)),
                              .window_area = {0, 0, column_to_x(current.window[window_def::width]),
                                              row_to_y(current.window[window_def::height])},
                              .second_handle = image.library.second,
                              .window = drawing.printing() ? GetDesktopWindow() : window_handle()};
    // Replaces the target set above. A library that cannot clip draws the picture at its natural
    // size instead.
    if (format == SpecialFormat::clip_image && image_library.can_clip) set_clipped_target(record, image.size);

    const Operation on_screen = is_fitted(format) ? Operation::draw_fitted : Operation::draw;
    call_image_dll(drawing.printing() ? Operation::print : on_screen, record);
}

void free_library_picture(const LibraryHandles& handles) {
    ImageLibraryRecord record{.bitmap = handles.bitmap, .second_handle = handles.second};
    call_image_dll(Operation::free, record);
}

void unload_image_library() { image_library.reset(); }

Box image_target_box(PixelSize picture) {
    const Box field = drawing_box();
    const SpecialFormat format = current.field[field_def::spec_fmt];
    if (format == SpecialFormat::keep_aspect) return fit_keep_aspect(picture, field);
    if (format == SpecialFormat::size_image_to_field) return field;
    const PixelSize natural = device_size(picture);
    return {field.x, field.y, natural.width, natural.height};
}

} // namespace wyn
