// What kind of image field the current field is, and where it lies.
#pragma once

#include "controls/images/picture_name.h"

#include <windows.h>

namespace wyn {

// Audio and video fields have no picture.
bool is_media_field();
bool is_picture_button();
// Drawn in a child window of its own.
bool is_windowed_image();
bool is_greyed_field();
// The window shows through the field's background.
bool is_transparent_picture();

// False for a blank value, and for the kinds of field that show no picture whatever their value is.
bool names_a_picture(std::string_view value);
// The picture that the value names for the field as it is now.
PictureName picture_name_of(std::string_view value);

// In the panel's window.
Box field_box();
// In the window that the field is drawn in.
Box drawing_box();
// The field's size in the pixels that the panel was designed in.
PixelSize design_size();
// Screen pixels in the units of the current context.
PixelSize device_size(PixelSize size);

inline RECT as_rect(const Box& box) { return {box.x, box.y, box.right(), box.bottom()}; }

} // namespace wyn
