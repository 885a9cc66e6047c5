/*
 * Works out in whole pixels where a picture is placed in a box, and which part of a strip is
 * meant.
 */
#include "controls/images/picture_geometry.h"

#include <algorithm>

namespace wyn {

// A picture without a size gets the whole room, which also avoids dividing by zero. A picture 100
// by 50 in a room 80 by 80 would be 160 wide at full height, so it becomes 80 by 40, 20 down.
Box fit_keep_aspect(PixelSize picture, Box room) {
    if (picture.width <= 0 || picture.height <= 0) return room;
    const int width_at_full_height = picture.width * room.height / picture.height;
    const int height_at_full_width = picture.height * room.width / picture.width;
    const bool upright = picture.height >= picture.width;
    if ((upright || height_at_full_width > room.height) && width_at_full_height <= room.width)
        return {room.x + (room.width - width_at_full_height) / 2, room.y, width_at_full_height, room.height};
    return {room.x, room.y + (room.height - height_at_full_width) / 2, room.width, height_at_full_width};
}

Box strip_part(PixelSize bitmap, StripDetails details) {
    const int width = details.width != 0 ? details.width : std::min(bitmap.height, bitmap.width);
    // Numbers 0 and 1 both mean the first picture; "2/20" starts at x = 20.
    return {std::max(details.number - 1, 0) * width, 0, width, bitmap.height};
}

Box centre_on_face(PixelSize picture, Box face) {
    constexpr int least_spare = 4;
    const int spare_x = std::max(face.width - picture.width, least_spare);
    const int spare_y = std::max(face.height - picture.height, least_spare);
    return {face.x + spare_x / 2, face.y + spare_y / 2, face.width - spare_x, face.height - spare_y};
}

} // namespace wyn
