// COBOL-style pictures, and the rules that go with one. Nothing here knows of a current field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn {

// No display text, and no expanded picture, is longer.
inline constexpr int display_text_size = 500;
inline constexpr int no_position = -1;

enum class ValueType : char { text = 0, numeric = 'n', date = 'd' };

enum class ValueForm {
    program, // as the program's data holds it
    work,    // the library's own: initial values, ranges. A negative value has 16 taken off its last digit.
    checked, // for de-editing only: the work form, stopping at the first fault
};

enum class DateLayout { year_month_day, month_day_year, day_month_year, with_slashes };
enum class SignStyle { ascii, ebcdic };
enum class SignPlace { as_written, first, last };

// What the configuration says about numbers and dates.
struct Conventions {
    char decimal_point = '.';
    char separator = ',';
    bool separate_sign = false; // a byte of its own behind the digits
    SignStyle sign_style = SignStyle::ascii;
    SignPlace sign_place = SignPlace::as_written;
    bool point_in_special_format = false;
    std::optional<int> century_cutoff;
};

// Everything about a field and its panel that bears on turning a value into text and back.
struct FormatRules {
    std::string format;
    ValueType type = ValueType::text;
    int display_length = 0;
    bool special_format = false; // used character by character: no counts, no numeric editing
    bool multiline = false;
    bool never_formatted = false; // an image's value is a file name
    char fill = 0;                // 0: the type's default
    bool fills_from_right = false;
    bool left_justified = false;
    bool blank_when_zero = false;
    bool blank_stays_blank = false;
    bool assume_decimals = false;
    bool program_keeps_formatted = false; // FORMAT-NUMS 'n'
    int program_length = 0;
    bool fixed_program_length = false;   // whatever the picture says
    std::optional<int> program_decimals; // likewise
    DateLayout date_layout = DateLayout::year_month_day;
    Conventions conventions;
};

struct ExpandedFormat {
    std::string picture;
    int data_length = 0;
    // These three for numeric pictures only.
    int zero_suppression_end = no_position;
    int sign_position = no_position;
    int point_position = no_position;

    int length() const { return static_cast<int>(picture.size()); }
    bool is_signed() const { return sign_position != no_position; }
    bool leads_with_currency() const { return picture.find('$') < 2; }
    bool has_point() const { return point_position != no_position; }
};

// The type that a format's first character suggests.
ValueType type_from_format(std::string_view format);
bool is_date_letter(char character);
bool is_picture_placeholder(char character, ValueType type);
char fill_character(const FormatRules& rules);

// The format that is displayed: a number has its sign where the locale has it.
std::string field_format_source(const FormatRules& rules);
ExpandedFormat expand_format(std::string_view format, const FormatRules& rules);

// The placeholders behind the decimal point.
int decimal_places(const ExpandedFormat& format);
bool has_nonzero_digit(std::string_view text);
// A numeric field whose picture is not one of "X"s.
bool is_edited_number(const ExpandedFormat& format, const FormatRules& rules);

} // namespace wyn
