// What the main options ask of Windows.
#pragma once

#include <optional>
#include <string>

namespace wyn {

// Has the windows created from now on use Common Controls 6, whatever the calling program asks for.
void activate_visual_styles();

// The user's short date as a picture of at most 20 characters; none when the system has no such format.
std::optional<std::string> locale_date_picture();

struct NumberFormat {
    char decimal_point = '.';
    char thousands_separator = ',';
    int negative_sign_position = 0; // 1 in front, 2 behind, 0 neither
};
NumberFormat locale_number_format();

} // namespace wyn
