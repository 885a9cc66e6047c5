/*
 * Rewrites the text of the value directive that follows a format, for example a size in tenths of
 * a cell into pixels. format_dimension expands that value first, then finds the format's code in
 * one table and hands the text to the function listed there. The rewriters share a signature and
 * reach the panel's cell sizes and divisors through the run.
 */
#include "generator/template/formats.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/colours.h"
#include "generator/template/directive_switch.h"
#include "generator/template/item_values.h"
#include "wyn/records/panel_def.h"

namespace wyn::generator {
namespace {

constexpr int tenths = 10;

std::string as_cells(Run& run, const std::string& value) {
    const int size = parse_digits(value);
    return std::to_string(size / tenths) + run.host.decimal_point() + format_long(size, 1);
}

std::string plus_one(Run&, const std::string& value) { return std::to_string(parse_digits(value) + 1); }

template <const Word& cell_size>
std::string in_pixels(Run& run, const std::string& value) {
    // Multiplying first keeps parts of a cell: 125 tenths at 8 pixels a cell make 100, while 125 /
    // 10 * 8 would make 96.
    return std::to_string(parse_digits(value) * run.panel().definition[cell_size] / tenths);
}

// A logical cell is 2 to the power of the panel's divisor physical ones. Positions count from 1.
template <const Byte& divisor, int units_per_cell, int first>
std::string in_logical_cells(Run& run, const std::string& value) {
    // Without this cap a large divisor could shift by 64 bits or more, which is undefined for
    // int64_t.
    constexpr int widest_shift = 32;
    const int64_t units = int64_t{units_per_cell} << std::min<int>(run.panel().definition[divisor], widest_shift);
    const int64_t size = parse_digits(value);
    // A width of 125 tenths with divisor 1 has units of 20, which gives 6 whole cells and 5 * 100
    // / 20 = 25 hundredths.
    const auto hundredths = static_cast<int32_t>(size % units * 100 / units);
    return std::to_string(size / units + first) + run.host.decimal_point() + format_long(hundredths, 2);
}

template <Code code>
std::string as_colour_code(Run& run, const std::string& value) {
    return std::to_string(special_colour_code(run, literal_char_code(run, value), code));
}

std::string with_ampersands(Run&, const std::string& value) {
    std::string text = value;
    std::ranges::replace(text, '~', '&');
    return text;
}

std::string without_tildes(Run&, const std::string& value) {
    std::string text = value;
    std::erase(text, '~');
    // In a text of blanks only, find_first_not_of gives npos and the erase empties the string.
    return text.erase(0, text.find_first_not_of(' '));
}

std::string url_encode_text(Run&, const std::string& value) {
    std::string text;
    for (const char character : value) {
        // Only a letter differs between its cases. Punctuation passes neither test, so even a
        // hyphen is percent-encoded.
        const bool is_letter = to_upper_ascii(character) != to_lower_ascii(character);
        if (is_letter || is_digit(character)) text += character;
        else if (character == ' ') text += '+';
        else text += '%' + hex_digits(character);
    }
    return text;
}

struct Format {
    Code code;
    std::string (*rewrite)(Run&, const std::string& value);
};

constexpr Format formats[] = {
    {Code::as_cells, as_cells},
    {Code::plus_one, plus_one},
    {Code::width_in_pixels, in_pixels<panel_def::cell_width>},
    {Code::height_in_pixels, in_pixels<panel_def::cell_height>},
    {Code::with_ampersands, with_ampersands},
    {Code::colour_code, as_colour_code<Code::colour_code>},
    {Code::foreground_code, as_colour_code<Code::foreground_code>},
    {Code::background_code, as_colour_code<Code::background_code>},
    {Code::logical_row, in_logical_cells<panel_def::div_height, 1, 1>},
    {Code::logical_column, in_logical_cells<panel_def::div_width, 1, 1>},
    {Code::logical_width, in_logical_cells<panel_def::div_width, tenths, 0>},
    {Code::logical_height, in_logical_cells<panel_def::div_height, tenths, 0>},
    {Code::logical_columns, in_logical_cells<panel_def::div_width, 1, 0>},
    {Code::logical_rows, in_logical_cells<panel_def::div_height, 1, 0>},
    {Code::without_tildes, without_tildes},
    {Code::url_encoded, url_encode_text},
};

// Gives the end of the table, not null, for a code that is no format.
const Format* find_format(Code code) { return std::ranges::find(formats, code, &Format::code); }

} // namespace

bool is_format(Code code) { return find_format(code) != std::end(formats); }

Expansion format_dimension(Run& run, Code code, Cursor& cursor) {
    if (!at_value_directive(cursor)) return "";
    const Expansion value = take_operand_piece(run, cursor);
    // The entry is used unchecked, so the code must be one that is_format accepts. A value without
    // a text drops the line before any rewriting.
    return value ? unless_empty(find_format(code)->rewrite(run, *value)) : drop_line;
}

} // namespace wyn::generator
