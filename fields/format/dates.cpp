/*
 * Converts between the numbers of a Date and the digits of a value, and checks and completes typed
 * dates. part_starts() turns the layout into offsets, and reading, writing, completing the year
 * and mapping picture positions all go through it; the layout with slashes is also treated on its
 * own in date_part_position() and write_date(). The lengths come from the shape counted in the
 * picture, so a value has to be used with the shape it was made for.
 */
#include "fields/format/dates.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "wyn/bytes.h"

#include <algorithm>

namespace wyn {
namespace {

constexpr int earliest_year = 1900;
constexpr int latest_year = 2199;

// Where each part begins in the value.
Date part_starts(const DateShape& shape) {
    // Date serves here as three offsets. With two-digit months and days, the layout with slashes
    // has the month at 0, the day at 3 and the year at 6.
    switch (shape.layout) {
    case DateLayout::day_month_year: return {.year = shape.days + shape.months, .month = shape.days, .day = 0};
    case DateLayout::month_day_year: return {.year = shape.months + shape.days, .month = 0, .day = shape.months};
    case DateLayout::with_slashes: return {.year = shape.months + shape.days + 2, .month = 0, .day = shape.months + 1};
    case DateLayout::year_month_day: break;
    }
    return {.year = 0, .month = shape.years, .day = shape.years + shape.months};
}

// Of a year without its century, only the rule of four can be known.
bool is_leap_year(int year, const DateShape& shape) {
    // So 29 February passes in a year 00, while 1900 fails and 2000 passes.
    return year % 4 == 0 && (!shape.has_century() || year % 100 != 0 || year % 400 == 0);
}

int days_in_month(const Date& date, const DateShape& shape) {
    if (date.month == 2) return is_leap_year(date.year, shape) ? 29 : 28;
    return date.month == 4 || date.month == 6 || date.month == 9 || date.month == 11 ? 30 : 31;
}

void put_part(std::span<char> value, int start, std::string_view digits) {
    copy_bytes(as_writable_bytes(slice(value, start)), as_bytes(digits));
}

} // namespace

DateShape date_shape(std::string_view picture, DateLayout layout) {
    const auto count = [&](char letter) {
        return static_cast<int>(std::ranges::count(picture, letter, to_upper_ascii));
    };
    return {count('Y'), count('M'), count('D'), layout};
}

int date_part_position(std::string_view picture, int position, const DateShape& shape) {
    const std::string_view before = picture.substr(0, position);
    // In "DD/MM/YYYY" the second M is digit 1 of the month; in a value kept as year, month, day it
    // lies at 4 + 1 = 5.
    const int digit = static_cast<int>(std::ranges::count(before, picture[position]));
    const Date starts = part_starts(shape);
    switch (to_upper_ascii(picture[position])) {
    case 'Y': return starts.year + digit;
    case 'M': return starts.month + digit;
    case 'D': return starts.day + digit;
    default: break;
    }
    // A placeholder that names no part keeps its place.
    if (shape.layout == DateLayout::with_slashes) return position;
    return static_cast<int>(
        std::ranges::count_if(before, [](char c) { return is_picture_placeholder(c, ValueType::date); }));
}

Date read_date(std::string_view value, const DateShape& shape) {
    const Date starts = part_starts(shape);
    return {.year = parse_digits(slice(value, starts.year, shape.years)),
            .month = parse_digits(slice(value, starts.month, shape.months)),
            .day = parse_digits(slice(value, starts.day, shape.days))};
}

std::string write_date(const Date& date, const DateShape& shape) {
    const Date starts = part_starts(shape);
    const int slashes = shape.layout == DateLayout::with_slashes ? 2 : 0;
    // The slashes show only in the layout that has them, where the parts leave those places free.
    std::string value(shape.years + shape.months + shape.days + slashes, '/');
    put_part(value, starts.year, format_long(date.year, shape.years));
    put_part(value, starts.month, padded(format_long(date.month, 2), shape.months));
    put_part(value, starts.day, padded(format_long(date.day, 2), shape.days));
    return value;
}

bool check_date(std::string_view value, const DateShape& shape, std::optional<int> century_cutoff) {
    const Date date = read_date(value, shape);
    // Has to come first, as a month or day of 0 fails the next test.
    if (date == Date{}) return true;
    if ((shape.months > 0 && date.month <= 0) || (shape.days > 0 && date.day <= 0)) return false;
    if (date.month > 12 || date.day > days_in_month(date, shape)) return false;
    // The range of years holds only where a century cutoff is configured and the year has four
    // digits.
    return !shape.has_century() || !century_cutoff || (date.year >= earliest_year && date.year <= latest_year);
}

void expand_two_digit_year(std::span<char> value, std::string_view typed_year, const DateShape& shape,
                           int century_cutoff) {
    const int typed = parse_digits(typed_year);
    // With a cutoff of 50, 49 becomes 2049 and 50 becomes 1950. Four digits are written whatever
    // the shape, so it must have a century.
    put_part(value, part_starts(shape).year, format_long(typed + (typed < century_cutoff ? 2000 : 1900), 4));
}

} // namespace wyn
