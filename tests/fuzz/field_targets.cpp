// A field's picture and rules, which a panel file gives, with the program's value and what the user types.
#include "fields/editing/right_entry.h"
#include "fields/format/display_format.h"
#include "fields/validation/value_checks.h"
#include "tests/fuzz/targets.h"

#include <utility>

namespace wyn::fuzz {
namespace {

// The input is lines: settings, picture, value, typed text, range. A setting is a character, with "0" for the usual.
class FieldInput {
public:
    // The settings are the first line taken from rest_, so rest_ has to be declared, and thereby
    // initialised, before settings_.
    explicit FieldInput(std::string_view text) : rest_{text}, settings_{line()} {}

    std::string_view line() {
        const std::string_view first = rest_.substr(0, rest_.find('\n'));
        // On the last line there is no line end to skip, and the start lies one past the end,
        // where substr would throw.
        rest_ = slice(rest_, first.size() + 1);
        return first;
    }
    int number() {
        // Settings that have run out count as 0, so short inputs work. A character below "0" gives
        // a negative number: "/" is -1.
        const int value = settings_.empty() ? 0 : settings_.front() - '0';
        settings_ = slice(settings_, 1);
        return value;
    }
    bool is_on() { return number() % 2 != 0; }
    template <class T>
    T one_of(std::initializer_list<T> choices) {
        // The cast makes a negative number a large positive one, so the index stays in range. With
        // three choices, "5" takes the third, as 5 % 3 is 2.
        return choices.begin()[static_cast<size_t>(number()) % choices.size()];
    }

private:
    std::string_view rest_;
    std::string_view settings_;
};

// The order in which settings are read is the format of the kept inputs; a setting added or moved
// here changes what those after it mean.
Conventions take_conventions(FieldInput& input) {
    Conventions conventions;
    if (input.is_on()) std::swap(conventions.decimal_point, conventions.separator);
    conventions.separate_sign = input.is_on();
    conventions.sign_style = input.one_of({SignStyle::ascii, SignStyle::ebcdic});
    conventions.sign_place = input.one_of({SignPlace::as_written, SignPlace::first, SignPlace::last});
    conventions.point_in_special_format = input.is_on();
    // 0 keeps the default cutoff, as it does for the decimals below.
    if (const int cutoff = input.number(); cutoff != 0) conventions.century_cutoff = cutoff;
    return conventions;
}

// Reads 21 settings: the type, nine options, fill, program length, decimals and date layout make
// 14, the conventions take 6 and the display length the last. The picture comes from the line
// after the settings.
FormatRules take_rules(FieldInput& input) {
    FormatRules rules;
    rules.format = input.line();
    rules.type = input.one_of({ValueType::text, ValueType::numeric, ValueType::date});
    for (bool* option : {&rules.special_format, &rules.multiline, &rules.fills_from_right, &rules.left_justified,
                         &rules.blank_when_zero, &rules.blank_stays_blank, &rules.assume_decimals,
                         &rules.program_keeps_formatted, &rules.fixed_program_length})
        *option = input.is_on();
    // The number itself is the character code, so "0" fills with NUL and "P", 80 - 48 = 32, with
    // blanks.
    rules.fill = static_cast<char>(input.number());
    rules.program_length = input.number();
    if (const int decimals = input.number(); decimals != 0) rules.program_decimals = decimals;
    rules.date_layout = input.one_of(
        {DateLayout::year_month_day, DateLayout::month_day_year, DateLayout::day_month_year, DateLayout::with_slashes});
    rules.conventions = take_conventions(input);
    // Comes last because expanding the picture depends on the rules set above. The last setting
    // makes the display longer than the picture, or shorter if it is negative.
    rules.display_length = expand_format(rules.format, rules).length() + input.number();
    return rules;
}

// "<", ">", "~" and "!" stand for the keys that move the cursor, delete and erase.
void type_from_the_right(std::string text, std::string_view keys, const FormatRules& rules) {
    const std::string picture = expand_format(field_format_source(rules), rules).picture;
    // The settings can give any display length, even a negative one, so it is limited to what the
    // text can hold.
    EditLine line{text, std::clamp(rules.display_length, 0, display_text_size),
                  Literals{picture, rules.special_format, rules.type == ValueType::date}};
    RightEntry entry{line, rules};
    if (rules.type == ValueType::numeric) entry.start_in_number();
    for (const char key : slice(keys, 0, 40)) {
        // The arrow keys below move the cursor without looking at the ends, so it is brought back
        // into the line before each key.
        line.cursor = std::clamp(line.cursor, 0, line.length);
        entry.skips_cursor_position();
        const bool at_end = line.cursor == line.length;
        if (key == '<') --line.cursor;
        else if (key == '>') ++line.cursor;
        else if (key == '~') entry.delete_character();
        else if (key == '!') entry.erase_rest();
        else if (!at_end || entry.has_room_at_end()) {
            // At the end the key is checked against the last position: with a length of 6 the
            // cursor goes from 6 to 5 and, after typing, back to 6.
            line.cursor -= at_end ? 1 : 0;
            if (check_keystroke(key, line.cursor, rules) == FormatFault::none) entry.type(key, at_end);
            ++line.cursor;
        }
    }
}

} // namespace

// Sends one input through showing a value, reading it back, checking it and typing over it. Wrong
// sizes are caught by require(); calls whose result is ignored are there to see that they survive
// any input.
void field_value(ConstBytes bytes) {
    FieldInput input{as_text(bytes)};
    const FormatRules rules = take_rules(input);
    const std::string_view value = input.line();
    const std::string_view typed = input.line();
    const std::string_view range = input.line();

    std::string shown;
    for (const ValueForm form : {ValueForm::work, ValueForm::program}) {
        // A fresh copy of exact size for each form, so that a step beyond the value leaves its
        // allocation and one form cannot affect the other.
        std::vector<char> storage{value.begin(), value.end()};
        shown = format_for_display(storage, form, rules);
        require(shown.size() == display_text_size, "a display text has its fixed size");
        // The length must hold for arbitrary typed text as well as for text the formatter made
        // itself.
        for (const std::string_view text : {typed, std::string_view{shown}})
            require(std::ssize(deedit(text, form, rules).value) == data_length(form, rules),
                    "a value is as long as its place in the program's data");
        cobol_picture(form, rules);
    }

    const DeeditedValue checked = deedit(typed, ValueForm::checked, rules);
    // The range and list checks get only values that were read without a fault. The same line
    // serves as both range and list.
    if (checked.fault == FormatFault::none) {
        check_range(checked.value, range, rules);
        is_discrete_value(checked.value, range);
    }
    // The text typed over is the one shown for the program form, the last round of the loop.
    if (!rules.multiline) type_from_the_right(shown, typed, rules);
}

} // namespace wyn::fuzz
