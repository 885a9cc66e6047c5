// Numbers as the decimal and hexadecimal texts of records, names and configuration values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wyn {

// Exactly `width` digits, the lowest ones, of the value taken as unsigned 16 bits: -1 in three digits is "535".
std::string format_number(int value, int width);
// The value taken as signed 16 bits, with its sign and without leading zeros or padding.
std::string format_number(int value);
// Exactly `width` digits, the lowest ones, of the value's magnitude.
std::string format_long(int32_t value, int width);
// The lowest eight digits of the magnitude, without leading zeros or padding.
std::string format_long(int32_t value);

// The number that the text's digits form; all else is skipped ("1a2" is 12). Wraps at 16 bits.
int16_t parse_digits(std::string_view text);
// The same, negative when a "-" stands anywhere in the text.
int16_t parse_short(std::string_view text);
int32_t parse_long(std::string_view text);

// Two lower-case digits.
std::string hex_digits(uint8_t byte);
// The byte that the text's first two digits give, in either case.
uint8_t parse_hex_digits(std::string_view digits);
// A COBOL literal such as x"0a", and back.
std::string hex_literal(uint8_t byte);
uint8_t parse_hex_pair(std::string_view literal);

} // namespace wyn
