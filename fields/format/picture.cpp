/*
 * Turns a format into an expanded picture: repeat counts are written out, the sign, point and end
 * of zero suppression are located for ordinary numbers, and the length of the data is worked out
 * from the placeholders. A caller that wants the displayed picture first asks field_format_source,
 * which may move the sign, and gives its answer to expand_format. Everything depends on the
 * arguments alone.
 */
#include "fields/format/picture.h"

#include "core/text/text.h"

#include <algorithm>
#include <cstdint>

namespace wyn {
namespace {

constexpr size_t longest_numeric_format = 100;
constexpr size_t longest_multiline_text = INT16_MAX;

bool is_sign(char character) { return character == '-' || character == '+'; }

int position_of(size_t found) { return found == std::string::npos ? no_position : static_cast<int>(found); }

size_t repeat_count(std::string_view digits) {
    // Characters that are not digits are passed over, among them the opening parenthesis that the
    // caller includes. Stopping at one more than the longest text avoids overflow and still
    // exceeds either limit. Without digits the count is 0, which removes the repeated character.
    size_t count = 0;
    for (const char digit : digits)
        if (is_digit(digit)) count = std::min(count * 10 + (digit - '0'), longest_multiline_text + 1);
    return count;
}

// Stops as soon as the picture is longer than the limit.
std::string expand_counts(std::string_view format, size_t limit) {
    std::string picture;
    for (size_t at = 0; at < format.size() && picture.size() <= limit; ++at) {
        // A parenthesis that opens the picture or is never closed stands for itself.
        const size_t close = format[at] == '(' && !picture.empty() ? format.find(')', at) : std::string_view::npos;
        if (close == std::string_view::npos) {
            picture += format[at];
            continue;
        }
        // The count includes the character already written, so that one is taken off first:
        // "Z(3)9" becomes "ZZZ9". A single count can carry the picture past the limit, and
        // expand_format cuts it.
        const char repeated = picture.back();
        picture.pop_back();
        picture.append(repeat_count(format.substr(at, close - at)), repeated);
        at = close;
    }
    return picture;
}

int sign_position_of(std::string_view picture) {
    // The picture must not be empty. For "CR" and "DB" the position is that of the first of the
    // two letters.
    const int length = static_cast<int>(picture.size());
    if (is_sign(picture.front())) return 0;
    if (is_sign(picture.back())) return length - 1;
    if (picture.ends_with("CR") || picture.ends_with("DB")) return length - 2;
    return no_position;
}

void apply_numeric_rules(ExpandedFormat& format) {
    std::string& picture = format.picture;
    if (picture.empty()) return;
    // Only the first minus of a floating row is the sign: "---9" becomes "-ZZ9". This comes before
    // the search below, which then finds the end of suppression at 2.
    if (picture.front() == '-') std::replace(picture.begin() + 1, picture.end(), '-', 'Z');
    format.zero_suppression_end = position_of(picture.find_last_of("Zz$"));
    format.point_position = position_of(picture.rfind('.'));
    format.sign_position = sign_position_of(picture);
}

int count_placeholders(std::string_view picture, ValueType type) {
    return static_cast<int>(std::ranges::count_if(picture, [&](char c) { return is_picture_placeholder(c, type); }));
}

int data_length_of(const ExpandedFormat& format, const FormatRules& rules) {
    // Multiline texts and dates with slashes hold every character of the picture in their data;
    // otherwise only placeholders count.
    const bool keeps_slashes = rules.type == ValueType::date && rules.date_layout == DateLayout::with_slashes;
    if (rules.multiline || keeps_slashes) return format.length();
    int length = count_placeholders(format.picture, rules.type);
    // A currency sign at the front, or right behind a leading sign, counts as a placeholder but
    // holds no digit: "$ZZ9.99" has six placeholders and a data length of 5.
    if (rules.type == ValueType::numeric && format.leads_with_currency()) --length;
    // A separate sign takes a byte of its own, so "-ZZ9.99" needs 6 instead of 5.
    if (format.is_signed() && rules.conventions.separate_sign) ++length;
    return length;
}

// Expanded first, because the rest of a floating minus stands for digits wherever the sign goes.
std::string with_sign_last(std::string_view format, const FormatRules& rules) {
    std::string picture = expand_format(format, rules).picture;
    // "-(3)9" has been expanded to "-ZZ9" and becomes "ZZ9-". The caller has made sure that the
    // format begins with a sign.
    if (!picture.empty()) std::rotate(picture.begin(), picture.begin() + 1, picture.end());
    return picture;
}

} // namespace

ValueType type_from_format(std::string_view format) {
    if (format.empty()) return ValueType::text;
    const char first = to_upper_ascii(format.front());
    if (first == '$' || first == '-' || first == '9' || first == 'Z') return ValueType::numeric;
    return is_date_letter(first) ? ValueType::date : ValueType::text;
}

bool is_date_letter(char character) {
    const char letter = to_upper_ascii(character);
    return letter == 'D' || letter == 'M' || letter == 'Y';
}

bool is_picture_placeholder(char character, ValueType type) {
    constexpr std::string_view of_every_type = "9Z$AX";
    return of_every_type.find(to_upper_ascii(character)) != std::string_view::npos ||
           (type == ValueType::date && is_date_letter(character));
}

char fill_character(const FormatRules& rules) {
    // 0 stands for no fill of the field's own: text then takes blanks, numbers and dates take
    // zeros.
    if (rules.fill != 0) return rules.fill;
    return rules.type == ValueType::text ? ' ' : '0';
}

std::string field_format_source(const FormatRules& rules) {
    const SignPlace place = rules.conventions.sign_place;
    if (rules.type != ValueType::numeric || place == SignPlace::as_written) return rules.format;
    // Only the trimmed start of the format is examined and rearranged; the returns of rules.format
    // give back the whole.
    std::string format{trimmed(std::string_view{rules.format}.substr(0, longest_numeric_format))};
    if (format.empty()) return rules.format;
    if (is_sign(format.front())) {
        if (place == SignPlace::last) return with_sign_last(format, rules);
    } else if (place == SignPlace::first && is_sign(format.back())) {
        // "ZZ9-" becomes "-ZZ9". The counts can stay as they are, because the sign lands in front
        // of everything. "CR" and "DB" are not moved.
        std::rotate(format.begin(), format.end() - 1, format.end());
        return format;
    }
    // A format whose sign stays where it stands is the field's own, however long.
    return rules.format;
}

ExpandedFormat expand_format(std::string_view format, const FormatRules& rules) {
    const size_t limit = rules.multiline ? longest_multiline_text : display_text_size;
    ExpandedFormat expanded;
    // A special format keeps its parentheses as ordinary characters.
    expanded.picture = rules.special_format ? std::string{trimmed(format)} : expand_counts(trimmed(format), limit);
    // A picture that is too long is cut, gets no sign, point or suppression positions, and counts
    // every remaining character as data.
    if (expanded.picture.size() > limit) {
        expanded.picture.resize(limit);
        expanded.data_length = expanded.length();
        return expanded;
    }
    // The positions must be known before the data length, which depends on whether there is a
    // sign.
    if (rules.type == ValueType::numeric && !rules.special_format && !rules.multiline) apply_numeric_rules(expanded);
    expanded.data_length = data_length_of(expanded, rules);
    return expanded;
}

int decimal_places(const ExpandedFormat& format) {
    if (!format.has_point()) return 0;
    // The part starts with the point itself, which is no placeholder: "ZZ9.99" answers 2.
    return count_placeholders(std::string_view{format.picture}.substr(format.point_position), ValueType::numeric);
}

bool has_nonzero_digit(std::string_view text) { return text.find_first_of("123456789") != std::string_view::npos; }

bool is_edited_number(const ExpandedFormat& format, const FormatRules& rules) {
    return rules.type == ValueType::numeric && !rules.special_format && !format.picture.empty() &&
           to_upper_ascii(format.picture.front()) != 'X';
}

} // namespace wyn
