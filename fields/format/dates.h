// Dates as the program keeps them: the digits of day, month and year in the panel's layout.
#pragma once

#include "fields/format/picture.h"

#include <span>

namespace wyn {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const Date&) const = default;
};

// How many digits each part has, as the picture's letters say, and their order in the value.
struct DateShape {
    int years = 0;
    int months = 0;
    int days = 0;
    DateLayout layout = DateLayout::year_month_day;

    bool has_century() const { return years == 4; }
};
DateShape date_shape(std::string_view picture, DateLayout layout);

// Where in the value the digit under that position of the picture lies.
int date_part_position(std::string_view picture, int position, const DateShape& shape);

Date read_date(std::string_view value, const DateShape& shape);
std::string write_date(const Date& date, const DateShape& shape);

// A date of all zeros is valid: it is no date.
bool check_date(std::string_view value, const DateShape& shape, std::optional<int> century_cutoff);
void expand_two_digit_year(std::span<char> value, std::string_view typed_year, const DateShape& shape,
                           int century_cutoff);

} // namespace wyn
