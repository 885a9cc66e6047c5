// Finding the picture's name in an image field's value.
#pragma once

#include "controls/images/picture_geometry.h"

#include <string>
#include <string_view>

namespace wyn {

// The length of a name in the value of a field without an ITEM-LEN.
inline constexpr size_t short_name_length = 12;

// The parts of the value of a button with several pictures, ITEM-LEN bytes each.
namespace button_name {
inline constexpr size_t plain = 0;
inline constexpr size_t under_mouse = 1;
inline constexpr size_t greyed = 2;
inline constexpr size_t hint = 3; // not a name: the text of the button's hint runs from here
inline constexpr size_t parts = 4;
} // namespace button_name

enum class ImageKind {
    none, // the name is too short to tell
    bitmap_file,
    window_capture,
    library_picture,
};
ImageKind image_kind_by_extension(std::string_view name);

// What decides which name counts.
struct PictureRules {
    int item_len = 0;
    bool button = false;        // the name may be followed by a blank and strip details such as "2/20"
    bool several_names = false; // of ITEM-LEN bytes each: normal, under the mouse, greyed
    bool caption_first = false; // the first of them is a caption, and the second its background
    bool greyed = false;
    bool under_mouse = false;
};

struct PictureName {
    std::string name;
    StripDetails details;
    bool alternative = false; // not the first of several names
    size_t offset = 0;        // where the chosen name begins in the value
};

PictureName choose_picture_name(std::string_view value, const PictureRules& rules);

} // namespace wyn
