/*
 * Tests single keystrokes and whole de-edited values against the format rules passed in, and keeps
 * no state. check_range cuts the limits out of the range text by the value's own length, and
 * compare_values then picks the comparison: by date, by sign and digits, or byte by byte.
 */
#include "fields/validation/value_checks.h"

#include "core/text/text.h"
#include "fields/format/dates.h"
#include "fields/format/trailing_sign.h"
#include "wyn/bytes.h"

#include <compare>

namespace wyn {
namespace {

bool is_ascii_letter(char character) { return to_upper_ascii(character) >= 'A' && to_upper_ascii(character) <= 'Z'; }

bool is_number_punctuation(char character, const Conventions& conventions) {
    return character == conventions.decimal_point || character == conventions.separator || character == '+' ||
           character == '-';
}

struct SignedNumber {
    std::string digits;
    bool negative = false;
};

SignedNumber read_signed(std::string_view value, const Conventions& conventions) {
    SignedNumber number{std::string{value}};
    if (conventions.separate_sign) {
        // With a separate sign the last byte is the sign, which must go before the digits are
        // compared.
        number.negative = number.digits.back() == '-';
        number.digits.pop_back();
    } else {
        number.negative = decode_trailing_sign(number.digits, ValueForm::work, conventions.sign_style);
    }
    // Makes minus zero equal to plus zero.
    if (all_same_char(number.digits, '0')) number.negative = false;
    return number;
}

// Both have the same length, which is not 0.
std::strong_ordering compare_values(std::string_view value, std::string_view limit, const FormatRules& rules) {
    const ExpandedFormat format = expand_format(field_format_source(rules), rules);
    if (rules.type == ValueType::date && format.length() > 0) {
        const DateShape shape = date_shape(format.picture, rules.date_layout);
        return read_date(value, shape) <=> read_date(limit, shape);
    }
    if (!format.is_signed()) return value <=> limit;

    const SignedNumber left = read_signed(value, rules.conventions);
    const SignedNumber right = read_signed(limit, rules.conventions);
    // When the signs differ, the negative side is the smaller. The operands are swapped because
    // false orders before true.
    if (left.negative != right.negative) return right.negative <=> left.negative;
    // Of two negative numbers the one with more digits' worth is smaller: for -20 and -10, "10" is
    // compared with "20", which gives less.
    return left.negative ? right.digits <=> left.digits : left.digits <=> right.digits;
}

// Empty when the range leaves that limit open.
std::string_view range_limit(std::string_view range, size_t index, size_t length) {
    // The limits stand one behind the other, each as long as the value. For a value of 3 bytes,
    // "010020" gives the low limit "010" and the high limit "020".
    const std::string_view limit = slice(range, index * length, length);
    return limit.size() < length || limit.starts_with('\0') ? std::string_view{} : limit;
}

} // namespace

FormatFault check_keystroke(char character, int position, const FormatRules& rules) {
    if (rules.type != ValueType::text) {
        const bool accepted = is_digit(character) || (character == ' ' && rules.blank_stays_blank) ||
                              (rules.type == ValueType::numeric && is_number_punctuation(character, rules.conventions));
        return accepted ? FormatFault::none : FormatFault::not_numeric;
    }
    // Only a special format has a picture character for each position; otherwise the first one
    // governs the whole field. Beyond the end of the format every character is accepted.
    const std::string_view picture = slice(rules.format, rules.special_format ? as_size(position) : 0, 1);
    if (picture.empty() || character == ' ') return FormatFault::none;
    if (to_upper_ascii(picture[0]) == 'A' && !is_ascii_letter(character)) return FormatFault::not_alphabetic;
    if (picture[0] == '9' && !is_digit(character)) return FormatFault::not_numeric;
    return FormatFault::none;
}

bool has_embedded_blanks(std::string_view text) {
    const std::string_view used = trimmed(text);
    // The search starts at the first non-blank, so "  AB" has no embedded blank and "A B" has one.
    // A text of blanks alone has none.
    return used.find(' ', used.find_first_not_of(' ')) != std::string_view::npos;
}

// Both limits belong to the range. An empty value yields empty limits and so no_range, which keeps
// compare_values from ever seeing a length of 0.
RangeVerdict check_range(std::string_view value, std::string_view range, const FormatRules& rules) {
    const std::string_view low = range_limit(range, 0, value.size());
    const std::string_view high = range_limit(range, 1, value.size());
    if (low.empty() && high.empty()) return RangeVerdict::no_range;
    if (!low.empty() && compare_values(value, low, rules) < 0) return RangeVerdict::outside;
    if (!high.empty() && compare_values(value, high, rules) > 0) return RangeVerdict::outside;
    return RangeVerdict::inside;
}

bool is_discrete_value(std::string_view value, std::string_view discrete_values) {
    // Entries are as long as the value, and a shorter last one is padded before it is compared. An
    // empty value is turned away at once, as the offset would never advance.
    for (size_t offset = 0; !value.empty() && offset < discrete_values.size(); offset += value.size())
        if (padded(slice(discrete_values, offset, value.size()), value.size()) == value) return true;
    return false;
}

} // namespace wyn
