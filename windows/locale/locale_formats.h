// From the way Windows describes a locale's dates and numbers to the way our formats do.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

// "d/M/yy" gives "DD/MM/YYYY". At most 20 characters.
std::string date_picture_of(std::string_view short_date);

// For LOCALE_INEGNUMBER: 1 when the sign stands in front, 2 when behind, 0 for parentheses.
int sign_position_of(char negative_number_mode);

} // namespace wyn
