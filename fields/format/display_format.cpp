/*
 * Turns a value into the text that a field shows. Values that need no editing are only padded; for
 * the others edited_text() takes the sign off, lines up the decimals, fills the picture, blanks
 * leading zeros and puts the sign back. The order matters: through these steps the text keeps the
 * length and the '.' and ',' of the picture, so the positions in ExpandedFormat fit it, and only
 * afterwards are the configured punctuation and left alignment applied. The value comes as
 * writable bytes because its sign byte may be rewritten.
 */
#include "fields/format/display_format.h"

#include "core/text/text.h"
#include "fields/format/dates.h"
#include "fields/format/justify.h"
#include "fields/format/trailing_sign.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

// A value with its sign taken off.
struct PlainValue {
    std::string characters;
    bool negative = false;
};

bool is_shown_as_it_is(ValueForm form, const FormatRules& rules) {
    return trimmed(rules.format).empty() || rules.multiline || rules.never_formatted ||
           (rules.program_keeps_formatted && form == ValueForm::program);
}

// Only the first byte is looked at, and an empty value counts as blank.
bool stays_blank(std::span<char> value, const FormatRules& rules) {
    return rules.blank_stays_blank && rules.type != ValueType::text && (value.empty() || value.front() == ' ');
}

bool ends_in_sign_byte(std::span<char> value, ValueForm form, const ExpandedFormat& format, const FormatRules& rules) {
    if (!format.is_signed() || !rules.conventions.separate_sign) return false;
    // A value of a length of its own may be shorter than the picture and still be whole.
    const bool looks_signed = form == ValueForm::program && (value.back() == '-' || value.back() == '+');
    return std::ssize(value) >= format.data_length || looks_signed;
}

PlainValue take_sign_off(std::span<char> value, ValueForm form, const ExpandedFormat& format,
                         const FormatRules& rules) {
    PlainValue plain{{value.begin(), value.end()}};
    if (value.empty()) return plain;
    if (ends_in_sign_byte(value, form, format, rules)) {
        plain.negative = value.back() == '-';
        // Goes to the caller's bytes: a last byte that is neither sign becomes '+' there.
        if (!plain.negative) value.back() = '+';
        plain.characters.pop_back();
    } else if (format.is_signed() || (is_edited_number(format, rules) && !is_digit(value.back()))) {
        // Under an unsigned picture a last character that is no digit is decoded too, or it would
        // be shown in place of the digit.
        plain.negative = decode_trailing_sign(plain.characters, form, rules.conventions.sign_style);
    }
    return plain;
}

// Drops the decimals that the picture has no place for, or adds blanks for those that the value lacks.
void align_decimals(std::string& digits, int program_decimals, const ExpandedFormat& format) {
    // Three decimals against two in the picture turn "12345" into "1234"; one against two gives
    // "12345 ". Filling from the right then puts the decimals behind the point.
    digits.resize(as_size(std::ssize(digits) + decimal_places(format) - program_decimals), ' ');
}

std::string fill_picture(std::string_view characters, bool from_right, const ExpandedFormat& format,
                         const FormatRules& rules) {
    const DateShape shape = date_shape(format.picture, rules.date_layout);
    const int count = static_cast<int>(characters.size());
    std::string text = format.picture;
    int used = 0;
    for (int step = 0; step < format.length(); ++step) {
        const int position = from_right ? format.length() - 1 - step : step;
        if (!is_picture_placeholder(text[position], rules.type)) continue;
        int source = from_right ? count - 1 - used : used;
        // Dates go by the picture itself, as the text has been partly overwritten by now.
        if (rules.type == ValueType::date) source = date_part_position(format.picture, position, shape);
        // From the right, "1234" under "ZZ,ZZ9" leaves the first place to the fill character.
        const char character = used++ < count && source < count ? characters[source] : ' ';
        text[position] = character == ' ' ? fill_character(rules) : character;
    }
    return text;
}

// Answers the position of the first character that stays.
int blank_leading_zeros(std::string& text, const ExpandedFormat& format) {
    int at = 0;
    for (; at <= format.zero_suppression_end && (text[at] < '1' || text[at] > '9'); ++at) text[at] = ' ';
    const bool found_digit = at <= format.zero_suppression_end;
    if (!found_digit || !format.has_point() || format.point_position > at) return at;
    // The digit was found behind the point, so the point and the zeros after it come back:
    // "000.05" under "ZZZ.ZZ" turns into "   .05".
    text[format.point_position] = '.';
    std::fill(text.begin() + format.point_position + 1, text.begin() + at, '0');
    return format.point_position;
}

// Answers where the sign stands afterwards.
int suppress_zeros(std::string& text, const ExpandedFormat& format) {
    if (format.zero_suppression_end == no_position) return format.sign_position;
    int start = blank_leading_zeros(text, format);
    const auto put_in_front = [&](char symbol) {
        start = std::max(start - 1, 0);
        text[start] = symbol;
    };
    if (format.leads_with_currency()) put_in_front('$');
    if (format.sign_position != 0) return format.sign_position;
    // A sign at the front was blanked with the zeros, so it is taken from the picture again and
    // goes in front of any currency sign: under "-ZZ9.99", "-005.25" becomes "  -5.25".
    put_in_front(format.picture.front());
    return start;
}

void show_sign(std::string& text, int position, bool negative) {
    char& sign = text[position];
    // A '+' in the picture shows either sign; '-', "CR" and "DB" stay only for negative values,
    // and the last two take up two places.
    if (sign == '+') {
        if (negative) sign = '-';
    } else if (!negative) {
        std::fill_n(&sign, sign == 'C' || sign == 'D' ? 2 : 1, ' ');
    }
}

void use_configured_punctuation(std::string& text, const Conventions& conventions) {
    // One pass lets the two change places: "1,234.56" can become "1.234,56".
    for (char& character : text) {
        if (character == ',') character = conventions.separator;
        else if (character == '.') character = conventions.decimal_point;
    }
}

std::string edited_text(std::span<char> value, ValueForm form, const FormatRules& rules) {
    const ExpandedFormat format = expand_format(field_format_source(rules), rules);
    if (!rules.fixed_program_length) value = slice(value, 0, as_size(format.data_length));
    PlainValue plain = take_sign_off(value, form, format, rules);

    const bool from_right = !rules.special_format && (rules.fills_from_right || is_edited_number(format, rules));
    if (from_right && form == ValueForm::program && rules.program_decimals)
        align_decimals(plain.characters, *rules.program_decimals, format);
    std::string text = fill_picture(plain.characters, from_right, format, rules);

    const int sign_position = suppress_zeros(text, format);
    if (format.is_signed()) show_sign(text, sign_position, plain.negative);
    // Tests the edited text and not the value, so 0.004 shown with two decimals counts as zero.
    if (rules.type != ValueType::text && rules.blank_when_zero && !has_nonzero_digit(text)) return {};
    if (rules.type == ValueType::numeric) {
        use_configured_punctuation(text, rules.conventions);
        if (rules.left_justified) left_justify_text(text);
    }
    return text;
}

} // namespace

std::string format_for_display(std::span<char> value, ValueForm form, const FormatRules& rules) {
    if (is_shown_as_it_is(form, rules)) return padded({value.data(), value.size()}, display_text_size);
    return padded(stays_blank(value, rules) ? "" : edited_text(value, form, rules), display_text_size);
}

} // namespace wyn
