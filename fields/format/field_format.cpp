/*
 * Collects what the current field, its panel and the main options say about formatting into one
 * FormatRules value, and hands it to the picture routines that take their rules as an argument.
 * The rules are built afresh for each call, so the right field and panel must be current before a
 * call, and a change to them counts from the next one. The sign style is the exception, being kept
 * from its first use. Formatting writes into the bytes it is given, so the two display routines
 * differ in whether those bytes are the program's own or a copy.
 */
#include "fields/format/field_format.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/panels/current.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "fields/records/configured_defaults.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

SignStyle configured_sign_style() {
    // The switch is read on the first call and the answer kept for the life of the process, so a
    // later change of the setting has no effect here.
    static const SignStyle style = config_switch("?EBC") ? SignStyle::ebcdic : SignStyle::ascii;
    return style;
}

SignPlace configured_sign_place() {
    // An option that is not set counts as 0, and like every number but 1 and 2 it leaves the sign
    // where the format has it.
    switch (main_options().negative_sign_position.value_or(0)) {
    case 1: return SignPlace::first;
    case 2: return SignPlace::last;
    default: return SignPlace::as_written;
    }
}

DateLayout panel_date_layout() {
    switch (current.panel[panel_def::prog_date]) {
    case ProgramDate::day_month_year: return DateLayout::day_month_year;
    case ProgramDate::month_day_year: return DateLayout::month_day_year;
    case ProgramDate::month_day_year_slash: return DateLayout::with_slashes;
    default: return DateLayout::year_month_day;
    }
}

// A hosted control's TYPE says only that it is one.
ValueType field_value_type() {
    // This test has to come before the switch on TYPE. An image without a hosted program value
    // does go by its TYPE.
    if (is_image() && current.field[field_def::hosted_program_value]) return type_from_format();
    switch (current.field[field_def::type]) {
    case FieldType::numeric: return ValueType::numeric;
    case FieldType::date: return ValueType::date;
    default: return ValueType::text;
    }
}

} // namespace

Conventions configured_conventions() {
    const MainOptions& options = main_options();
    // Designated initializers must stand in the order in which Conventions declares its members,
    // so a new member goes in at its matching place.
    return {.decimal_point = options.decimal_point,
            .separator = options.thousands_separator,
            .separate_sign = options.separate_sign,
            .sign_style = configured_sign_style(),
            .sign_place = configured_sign_place(),
            .point_in_special_format = has_decimal_option(decimal_option::point_in_special_format),
            .century_cutoff = options.century_cutoff};
}

FormatRules field_format_rules() {
    const Field& field = current.field;
    const Panel& panel = current.panel;
    // The type is settled before the rest because it decides which format applies: a date takes
    // the one from display_date_format, any other type takes FMT as it is.
    const ValueType type = field_value_type();
    const Justify justify = field[field_def::justify];
    // The order follows the declaration of FormatRules, as C++ demands. For blank_stays_blank a
    // "no" on either the field or the panel is enough. The program decimals are passed on only if
    // the field has its own; 0 there means no decimals, while an empty optional leaves the matter
    // to the picture.
    return {.format = type == ValueType::date ? display_date_format(field) : std::string{field[field_def::fmt]},
            .type = type,
            .display_length = field_display_length(),
            .special_format = field[field_def::spec_fmt] == SpecialFormat::special,
            .multiline = is_multiline_field(),
            .never_formatted = is_image() && !field[field_def::hosted_program_value],
            .fill = field[field_def::fill],
            .fills_from_right = justify == Justify::right || justify == Justify::shift_left_for_input,
            .left_justified = justify == Justify::left,
            .blank_when_zero = field[field_def::blank_zero] == YesNo::yes,
            .blank_stays_blank = field[field_def::init_nums] == YesNo::no || panel[panel_def::init_nums] == YesNo::no,
            .assume_decimals = panel[panel_def::assume_dec] != YesNo::unset,
            .program_keeps_formatted = panel[panel_def::format_nums] == YesNo::no,
            .program_length = field[field_def::prog_len],
            .fixed_program_length = field[field_def::own_prog_len],
            .program_decimals =
                field[field_def::own_prog_dec] ? std::optional<int>{field[field_def::prog_dec]} : std::nullopt,
            .date_layout = panel_date_layout(),
            .conventions = configured_conventions()};
}

int field_display_length() {
    const ControlKind kind = current.field[field_def::ctrl_type];
    const bool has_items = kind == ControlKind::list_box || kind == ControlKind::combo_box;
    return current.field[has_items ? field_def::item_len : field_def::max_len];
}

std::string field_format_source() { return field_format_source(field_format_rules()); }

ValueType type_from_format() {
    // A special format is text whatever its characters look like, so "999" is numeric only without
    // that setting. This reads the field directly because field_value_type() calls it while the
    // rules are still being built; asking for field_format_rules() here would recurse without end.
    if (current.field[field_def::spec_fmt] == SpecialFormat::special) return ValueType::text;
    return type_from_format(current.field[field_def::fmt]);
}

char fill_character() { return fill_character(field_format_rules()); }

// Needs the type alone, so it does without building the full rules.
bool is_picture_placeholder(char character) { return is_picture_placeholder(character, field_value_type()); }

ExpandedFormat expand_format(std::string_view format) { return expand_format(format, field_format_rules()); }

std::string format_field_for_display(const FieldText& value) {
    // A value without storage, such as an initial value, goes through the overload that works on a
    // copy.
    if (value.storage.empty()) return format_field_for_display(value.text, value.form);
    // Works on the program's or item's own bytes, so that a separate sign byte put right during
    // formatting is put right in the data too. The slice keeps it to as many bytes as the text
    // has.
    return format_for_display(as_writable_text(slice(value.storage, 0, value.text.size())), value.form,
                              field_format_rules());
}

std::string format_field_for_display(std::string_view value, ValueForm form) {
    // Formatting needs writable characters and may alter the sign byte; the copy takes that change
    // and the caller's text stays as it was.
    std::string copy{value};
    return format_for_display(copy, form, field_format_rules());
}

DeeditedValue unformat_field_input(std::string_view text, ValueForm form) {
    return deedit(text, form, field_format_rules());
}

int field_data_length(ValueForm form) { return data_length(form, field_format_rules()); }

std::string cobol_picture_of_field(ValueForm form) { return cobol_picture(form, field_format_rules()); }

// The shape comes from the format as displayed, with its counts written out, and from the panel's
// order of day, month and year.
DateShape field_date_shape() { return date_shape(expand_format(field_format_source()).picture, panel_date_layout()); }

std::string format_current_date() {
    // Describes how date_text() is read: a four-digit year, two digits each for month and day,
    // with slashes. The date is then written again in the field's own shape.
    constexpr DateShape shape_of_today{.years = 4, .months = 2, .days = 2, .layout = DateLayout::with_slashes};
    return write_date(read_date(date_text(), shape_of_today), field_date_shape());
}

bool decode_trailing_sign(std::span<char> value, ValueForm form) {
    // The style matters for the program form only; the other forms carry their sign in the same
    // way under both styles.
    return decode_trailing_sign(value, form, configured_sign_style());
}

void encode_trailing_sign(std::span<char> value, ValueForm form) {
    encode_trailing_sign(value, form, configured_sign_style());
}

} // namespace wyn
