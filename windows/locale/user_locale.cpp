/*
 * Reads the date and number settings of the Windows user's locale and converts them for the
 * program's own formatting. Both public functions go through one ANSI query, whose empty answer
 * stands for a setting that could not be read.
 */
#include "core/configuration/system_hooks.h"
#include "windows/locale/locale_formats.h"

#include <windows.h>

#include <array>

namespace wyn {
namespace {

std::string locale_text(LCTYPE what) {
    std::array<char, 256> text{};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, what, text.data(), text.size()) == 0) return {};
    return text.data();
}

char locale_letter(LCTYPE what, char when_absent) {
    const std::string text = locale_text(what);
    return text.empty() ? when_absent : text.front();
}

} // namespace

std::optional<std::string> locale_date_picture() {
    const std::string short_date = locale_text(LOCALE_SSHORTDATE);
    if (short_date.empty()) return {};
    return date_picture_of(short_date);
}

NumberFormat locale_number_format() {
    NumberFormat format;
    format.decimal_point = locale_letter(LOCALE_SDECIMAL, format.decimal_point);
    // The fallback depends on the decimal point read just before: with ',' there it is '.',
    // otherwise ','.
    format.thousands_separator = locale_letter(LOCALE_STHOUSAND, format.decimal_point == ',' ? '.' : ',');
    // The setting is a digit as text, so the character '1' is passed on, not the number 1.
    format.negative_sign_position = sign_position_of(locale_letter(LOCALE_INEGNUMBER, 0));
    return format;
}

} // namespace wyn
