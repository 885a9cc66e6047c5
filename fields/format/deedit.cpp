/*
 * Reads the text of a field back into its value. deedit() takes the picture from input_format(),
 * pads the text to it and hands it to one of two readers: CharacterReader goes by position,
 * NumberReader by the order of the digits on either side of the point. Both collect value and
 * fault in the base class and only refer to the format and rules, so a reader serves for one text
 * and must not outlive them. data_length() and cobol_picture() start from the same input_format().
 */
#include "fields/format/deedit.h"

#include "core/text/text.h"
#include "fields/format/dates.h"
#include "fields/format/justify.h"
#include "fields/format/trailing_sign.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

// The picture that input is read by, with the length that the value has in that form.
ExpandedFormat input_format(ValueForm form, const FormatRules& rules) {
    ExpandedFormat format;
    if (trimmed(rules.format).empty()) {
        format.picture.assign(std::clamp(rules.display_length, 0, display_text_size), 'X');
        format.data_length = rules.display_length;
    } else {
        format = expand_format(field_format_source(rules), rules);
    }
    if (form == ValueForm::program && rules.fixed_program_length) format.data_length = rules.program_length;
    // The length goes into string sizes, where a negative number would become a huge one.
    format.data_length = std::max(format.data_length, 0);
    return format;
}

std::optional<int> program_decimals(ValueForm form, const FormatRules& rules) {
    return form == ValueForm::program ? rules.program_decimals : std::nullopt;
}

// What the readers of texts, dates and numbers share: the value so far, and the first fault met.
class Reader {
public:
    Reader(ValueForm form, const ExpandedFormat& format, const FormatRules& rules)
        : form_{form}, format_{format}, rules_{rules} {}

protected:
    // The first fault stays, and later ones do not replace it. In the other forms reading goes on
    // and gives what value it can.
    void note(FormatFault fault) {
        if (form_ == ValueForm::checked && fault_ == FormatFault::none) fault_ = fault;
    }
    DeeditedValue result() const { return {fault_ == FormatFault::none ? value_ : "", fault_}; }

    const ValueForm form_;
    const ExpandedFormat& format_;
    const FormatRules& rules_;
    std::string value_;

private:
    FormatFault fault_ = FormatFault::none;
};

// Takes what stands under each placeholder.
class CharacterReader : Reader {
public:
    using Reader::Reader;

    // The text has to be as long as the picture, which deedit() sees to by padding. "555-1234"
    // under "999-9999" gives "5551234".
    DeeditedValue read_text(std::string_view text) {
        for (int position = 0; position < format_.length(); ++position) {
            if (!is_placeholder(position)) continue;
            check_character(text[position], format_.picture[position]);
            value_ += or_fill(text[position]);
        }
        value_.resize(format_.data_length, fill_character(rules_));
        return result();
    }

    DeeditedValue read_date(std::string_view text) {
        const DateShape shape = date_shape(format_.picture, rules_.date_layout);
        const bool keeps_slashes = shape.layout == DateLayout::with_slashes;
        value_.assign(format_.length(), keeps_slashes ? '/' : fill_character(rules_));
        std::string typed_year;
        for (int position = 0; position < format_.length(); ++position) {
            const char typed = text[position];
            const char wanted = format_.picture[position];
            if (typed != ' ' && !(is_placeholder(position) ? is_digit(typed) : typed == wanted))
                note(FormatFault::invalid_date);
            if (!is_placeholder(position)) continue;
            // The layout decides the place, so digits may change their order here: "01/02/2024"
            // under "MM/DD/YYYY" becomes "20240102" as year, month, day.
            const size_t place = date_part_position(format_.picture, position, shape);
            if (place < value_.size()) value_[place] = or_fill(typed);
            if (typed != ' ' && to_upper_ascii(wanted) == 'Y') typed_year += typed;
        }
        const std::optional<int> cutoff = rules_.conventions.century_cutoff;
        // A date with no digit but 0 is left alone, or an empty field would be given a year. This
        // comes before check_date(), which has to see the completed year.
        if (cutoff && shape.has_century() && typed_year.size() <= 2 && has_nonzero_digit(value_))
            expand_two_digit_year(value_, typed_year, shape, *cutoff);
        if (!check_date(value_, shape, cutoff)) note(FormatFault::invalid_date);
        // Until now the value was as long as the picture: the eight digits of "MM/DD/YYYY" leave
        // two fill characters at the end, which a data length of 8 cuts off.
        value_.resize(format_.data_length, fill_character(rules_));
        return result();
    }

private:
    bool is_placeholder(int position) const { return is_picture_placeholder(format_.picture[position], rules_.type); }
    char or_fill(char typed) const { return typed == ' ' ? fill_character(rules_) : typed; }

    void check_character(char typed, char placeholder) {
        if (typed == ' ') return;
        const bool numeric = rules_.type == ValueType::numeric;
        const char letter = to_upper_ascii(typed);
        if (to_upper_ascii(placeholder) == 'A' && (letter < 'A' || letter > 'Z')) note(FormatFault::not_alphabetic);
        const Conventions& conventions = rules_.conventions;
        const bool allowed_point = numeric && conventions.point_in_special_format && typed == conventions.decimal_point;
        if ((placeholder == '9' || numeric) && !is_digit(typed) && !allowed_point) note(FormatFault::not_numeric);
    }
};

// Takes the digits on either side of the decimal point, wherever in the text they stand.
class NumberReader : Reader {
public:
    using Reader::Reader;

    DeeditedValue read(std::string text) {
        const bool sign_byte = format_.is_signed() && rules_.conventions.separate_sign && format_.data_length > 0;
        value_.assign(format_.data_length - (sign_byte ? 1 : 0), '0');

        text = padded(text, as_size(rules_.display_length));
        // Locating the point may insert one into the text, so the padding comes first. Without a
        // point, the whole text is read as digits in front of it.
        const size_t point = format_.has_point() ? locate_point(text) : text.size();
        const int decimals = program_decimals(form_, rules_).value_or(decimal_places(format_));
        // Digits are placed outwards from here. With seven places and two decimals this is 5, and
        // "1,234.5" becomes "0123450": the decimal goes to place 5, then 4, 3, 2 and 1 go to
        // places 4 down to 1.
        const int first_decimal = static_cast<int>(value_.size()) - decimals;
        int place = first_decimal;
        for (const char typed : slice(text, point + 1))
            if (take(typed, place)) ++place;
        place = first_decimal - 1;
        for (size_t at = point; at-- > 0;)
            if (take(text[at], place)) --place;

        // Waits for both loops, as the sign may stand on either side of the point. A zero is never
        // negative.
        const bool negative = format_.is_signed() && negative_ && has_nonzero_digit(value_);
        if (sign_byte) value_ += negative ? '-' : '+';
        else if (negative) encode_trailing_sign(value_, form_, rules_.conventions.sign_style);
        return result();
    }

private:
    size_t locate_point(std::string& text) {
        const size_t typed = text.find(rules_.conventions.decimal_point);
        if (typed != std::string::npos) return typed;
        return rules_.assume_decimals ? assume_point(text) : text.size();
    }

    // Puts a point in front of as many of the last digits as the picture has decimals.
    size_t assume_point(std::string& text) {
        const size_t room = text.size();
        const size_t decimals = decimal_places(format_);
        left_justify_text(text);
        size_t point = trimmed(text).size();
        size_t digits = 0;
        // Literals are passed over without counting. With two decimals "12345" becomes "123.45",
        // while "5" gets a zero in front and becomes ".05".
        while (point > 0 && digits < decimals)
            if (is_digit(text[--point])) ++digits;
        text.insert(0, decimals - digits, '0');
        // Digits that fill the whole width leave no room for the point: of seven in a width of 7,
        // the first is one too many, and it is blanked for the forms that report no faults.
        if (point > 0 && point + digits == room) {
            note(FormatFault::too_many_digits);
            text.front() = ' ';
        }
        text.insert(point, 1, rules_.conventions.decimal_point);
        return point;
    }

    // True for a digit, whether or not the value has that place.
    bool take(char typed, int place) {
        if (!is_digit(typed)) {
            if (typed != ' ' && !accept_literal(typed)) note(FormatFault::not_numeric);
            return false;
        }
        if (place >= 0 && place < std::ssize(value_)) value_[place] = typed;
        else note(FormatFault::too_many_digits);
        return true;
    }

    bool accept_literal(char typed) {
        if (format_.is_signed() && (typed == '-' || typed == '+')) {
            negative_ |= typed == '-';
            return true;
        }
        if (typed == rules_.conventions.decimal_point) return format_.has_point();
        if (typed == rules_.conventions.separator) return true;
        // find() answers a huge number when the character is missing, so one comparison rejects
        // both that and a place behind the field's width. Z stands for a digit and is no literal.
        if (to_upper_ascii(typed) == 'Z' || format_.picture.find(typed) >= as_size(rules_.display_length)) return false;
        // For the CR and DB of a picture: "12.50CR" is read as negative.
        negative_ |= typed == 'C' || typed == 'D';
        return true;
    }

    bool negative_ = false;
};

// "9(03)": the count takes more digits than the width when it needs them.
std::string counted(char symbol, int count, size_t width) {
    const std::string digits = std::to_string(std::max(count, 0));
    return std::string{symbol, '('} + std::string(width - std::min(width, digits.size()), '0') + digits + ')';
}

std::string numeric_clause(int digits, int decimals) {
    if (decimals <= 0) return counted('9', digits, 3);
    // Nine digits with two decimals give "9(07)V9(02)"; when there are no more digits than
    // decimals, only the part from the V on is left.
    return (decimals < digits ? counted('9', digits - decimals, 2) : "") + 'V' + counted('9', decimals, 2);
}

} // namespace

DeeditedValue deedit(std::string_view text, ValueForm form, const FormatRules& rules) {
    const ExpandedFormat format = input_format(form, rules);
    if (rules.multiline) return {padded(text, format.data_length)};
    const std::string typed = padded(text, format.picture.size());
    // A blank number or date gives a blank value here; NumberReader would make zeros of it.
    if (rules.blank_stays_blank && rules.type != ValueType::text && all_same_char(typed, ' '))
        return {padded("", format.data_length)};
    if (is_edited_number(format, rules)) return NumberReader{form, format, rules}.read(typed);
    CharacterReader reader{form, format, rules};
    return rules.type == ValueType::date ? reader.read_date(typed) : reader.read_text(typed);
}

int data_length(ValueForm form, const FormatRules& rules) { return input_format(form, rules).data_length; }

std::string cobol_picture(ValueForm form, const FormatRules& rules) {
    const ExpandedFormat format = input_format(form, rules);
    if (rules.program_keeps_formatted)
        return counted('X', form == ValueForm::program ? rules.program_length : format.data_length, 5);
    if (rules.type == ValueType::numeric && !trimmed(rules.format).empty()) {
        // The S stands for the sign, so a separate sign byte is not counted as a digit.
        const int digits = format.data_length - (format.is_signed() && rules.conventions.separate_sign ? 1 : 0);
        const int decimals = program_decimals(form, rules).value_or(decimal_places(format));
        return (format.is_signed() ? "S" : "") + numeric_clause(digits, decimals);
    }
    // Slashes are kept in the value, so such a date cannot be described by digits alone.
    const bool all_digits = rules.type == ValueType::date && rules.date_layout != DateLayout::with_slashes;
    return counted(all_digits ? '9' : 'X', format.data_length, 5);
}

} // namespace wyn
