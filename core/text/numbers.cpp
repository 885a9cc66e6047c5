/*
 * Converts numbers to decimal and hexadecimal text and back. No input is refused: formatting drops
 * the digits that do not fit, and parsing skips or zeroes what is no digit. The decimal sums are
 * unsigned, where overflow wraps instead of being undefined.
 */
#include "core/text/numbers.h"

#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

constexpr std::string_view hex_alphabet = "0123456789abcdef";

std::string lowest_digits(uint32_t value, int width) {
    std::string digits(as_size(width), '0');
    // Fills from the right: 42 in five digits is "00042", 12345 in three is "345".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= 10)
        *digit = static_cast<char>('0' + value % 10);
    return digits;
}

uint32_t magnitude(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Negating as unsigned also works for the lowest value, whose magnitude 2147483648 does not
    // fit an int32_t.
    return value < 0 ? 0U - bits : bits;
}

uint32_t value_of_digits(std::string_view text) {
    uint32_t value = 0;
    for (const char c : text)
        if (is_digit(c)) value = value * 10 + static_cast<uint32_t>(c - '0');
    return value;
}

} // namespace

std::string format_number(int value, int width) { return lowest_digits(static_cast<uint16_t>(value), width); }

std::string format_number(int value) { return std::to_string(static_cast<int16_t>(value)); }

std::string format_long(int32_t value, int width) { return lowest_digits(magnitude(value), width); }

// 123456789 gives "23456789", and 100000005 gives "5".
std::string format_long(int32_t value) { return std::to_string(magnitude(value) % 100'000'000); }

int16_t parse_digits(std::string_view text) { return static_cast<int16_t>(value_of_digits(text)); }

// Keeps the low 16 bits: "70000" gives 4464.
int16_t parse_short(std::string_view text) { return static_cast<int16_t>(parse_long(text)); }

int32_t parse_long(std::string_view text) {
    const uint32_t value = value_of_digits(text);
    // The place of the "-" does not matter: "5-3" is -53.
    return static_cast<int32_t>(text.find('-') == text.npos ? value : 0U - value);
}

std::string hex_digits(uint8_t byte) { return {hex_alphabet[byte >> 4], hex_alphabet[byte & 0x0F]}; }

uint8_t parse_hex_digits(std::string_view digits) {
    size_t value = 0;
    for (const char c : slice(digits, 0, 2)) {
        // Any other character counts as 0, so "g1" is 1; a single "a" is 10.
        const size_t digit = hex_alphabet.find(to_lower_ascii(c));
        value = value * 16 + (digit == hex_alphabet.npos ? 0 : digit);
    }
    return static_cast<uint8_t>(value);
}

std::string hex_literal(uint8_t byte) { return "x\"" + hex_digits(byte) + '"'; }

// Skips the x and the opening quote.
uint8_t parse_hex_pair(std::string_view literal) { return parse_hex_digits(slice(literal, 2)); }

} // namespace wyn
