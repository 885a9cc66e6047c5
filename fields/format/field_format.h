// The picture routines for the current field: each gathers the field's rules and passes them on. To format
// under other rules for once, change a copy of field_format_rules() and call the routine underneath.
#pragma once

#include "fields/format/dates.h"
#include "fields/format/deedit.h"
#include "fields/format/display_format.h"
#include "fields/format/trailing_sign.h"
#include "wyn/bytes.h"

namespace wyn {

// A copy of a value, and where it came from.
struct FieldText {
    std::string text;                 // empty: there is no value
    ValueForm form = ValueForm::work; // `program` for program data and items, `work` for an initial value
    Bytes storage;                    // the program's or the item's own bytes; empty for an initial value

    bool is_program_data() const { return form == ValueForm::program; }
};

Conventions configured_conventions();
FormatRules field_format_rules();

// ITEM-LEN for a list or combo box, else MAX-LEN.
int field_display_length();
std::string field_format_source();
ValueType type_from_format();
char fill_character();
bool is_picture_placeholder(char character);
ExpandedFormat expand_format(std::string_view format);

// Both answer display_text_size characters.
std::string format_field_for_display(const FieldText& value);
std::string format_field_for_display(std::string_view value, ValueForm form);

DeeditedValue unformat_field_input(std::string_view text, ValueForm form);
int field_data_length(ValueForm form = ValueForm::program);
std::string cobol_picture_of_field(ValueForm form = ValueForm::program);

DateShape field_date_shape();
// Today, as the field's program value.
std::string format_current_date();

// In the configured sign style.
bool decode_trailing_sign(std::span<char> value, ValueForm form);
void encode_trailing_sign(std::span<char> value, ValueForm form);

} // namespace wyn
