/*
 * Answers questions about the current field by reading its record, its window's record and the
 * output state afresh at each call, so the right field must be current beforehand. The boxes come
 * from the field's placed control, while the design size comes from the record's own units.
 * Picture names are chosen by handing the field's settings to choose_picture_name.
 */
#include "controls/images/image_traits.h"

#include "controls/colours/colour_cache.h"
#include "controls/colours/control_colours.h"
#include "controls/field_controls/field_control.h"
#include "controls/printing/printer.h"
#include "core/panels/current.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/window_def.h"

namespace wyn {

bool is_media_field() {
    constexpr int last_picture_type = 10;
    return static_cast<int>(current.field[field_def::type]) > last_picture_type;
}

bool is_picture_button() {
    const FieldType type = current.field[field_def::type];
    // Relies on the order of FieldType: a type numbered between these two counts as a picture
    // button.
    return type >= FieldType::bitmap_push_button && type <= FieldType::bitmap_check_box;
}

bool is_windowed_image() { return current.field[field_def::curs_skip] == Usage::windowed && !is_hosted_control(); }

bool is_greyed_field() { return field_output_mode() == Protection::greyed; }

bool is_transparent_picture() { return has_transparent_background(current_field_colour_id()); }

bool names_a_picture(std::string_view value) {
    // The cast keeps bytes above 127 from being negative, so a name may begin with an accented
    // letter.
    return !value.empty() && static_cast<uint8_t>(value.front()) > ' ' &&
           current.field[field_def::spec_fmt] != SpecialFormat::button_text &&
           current.field[field_def::type] != FieldType::splitter;
}

PictureName picture_name_of(std::string_view value) {
    const Field field = current.field;
    const HWND own_window = field_control_handle(field);
    return choose_picture_name(value,
                               {.item_len = field[field_def::item_len],
                                .button = is_picture_button(),
                                .several_names = field[field_def::multiple_image_button],
                                .caption_first = field[field_def::spec_fmt] == SpecialFormat::button_text_with_image,
                                .greyed = is_greyed_field(),
                                .under_mouse = own_window != nullptr && GetCapture() == own_window});
}

Box field_box() {
    const ControlPlace place = field_control_place(current.field);
    return {place.x, place.y, place.width, place.height};
}

Box drawing_box() {
    const Box box = field_box();
    // A child window's coordinates start at its own corner, so only the size is kept.
    return is_windowed_image() ? Box{0, 0, box.width, box.height} : box;
}

PixelSize design_size() {
    // Field sizes are in tenths of a cell: a width of 125 with cells 8 pixels wide gives 100
    // pixels.
    return {current.field[field_def::width] * current.window[window_def::cell_width] / 10,
            current.field[field_def::height] * current.window[window_def::cell_height] / 10};
}

PixelSize device_size(PixelSize size) {
    return drawing.printing() ? PixelSize{printer_x(size.width), printer_y(size.height)} : size;
}

} // namespace wyn
