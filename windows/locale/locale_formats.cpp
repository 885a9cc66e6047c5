#include "windows/locale/locale_formats.h"

namespace wyn {
namespace {

constexpr size_t longest_date_picture = 20;

constexpr std::string_view picture_of_run(char letter) {
    switch (letter) {
    case 'M': return "MM";
    case 'd': return "DD";
    case 'y': return "YYYY";
    default: return {};
    }
}

} // namespace

std::string date_picture_of(std::string_view short_date) {
    std::string picture;
    char previous = 0;
    for (const char letter : short_date.substr(0, longest_date_picture)) {
        const std::string_view run = picture_of_run(letter);
        if (run.empty()) picture += letter;
        else if (letter != previous) picture += run;
        previous = letter;
    }
    return picture.substr(0, longest_date_picture);
}

int sign_position_of(char negative_number_mode) {
    switch (negative_number_mode) {
    case '1':
    case '2': return 1;
    case '3':
    case '4': return 2;
    default: return 0;
    }
}

} // namespace wyn
