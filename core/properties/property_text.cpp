/*
 * Converts property values between the text that a program sees and the bytes of a definition.
 * Plain text is copied as it is. The other formats go unit by unit: each has a fixed number of
 * bytes, and writing takes one piece of text for each unit of the target.
 */
#include "core/properties/property_text.h"

#include "core/text/numbers.h"

namespace wyn {
namespace {

constexpr size_t bits_per_byte = 8;

// The bytes that one number, or one group of bits, stands for; 0 for plain text.
size_t unit_size(PropertyFormat format) {
    switch (format) {
    case PropertyFormat::number: return sizeof(int16_t);
    case PropertyFormat::long_number: return sizeof(int32_t);
    case PropertyFormat::decimal:
    case PropertyFormat::binary: return 1;
    default: return 0;
    }
}

// Takes characters off the text, behind any blanks.
std::string_view take(std::string_view& text, PropertyFormat format) {
    // Binary takes eight characters at a time, the other formats all up to the next blank. The
    // character behind is dropped as a separator, so "12 7" gives "12" and leaves "7".
    text = slice(text, text.find_first_not_of(' '));
    const std::string_view taken = text.substr(0, format == PropertyFormat::binary ? bits_per_byte : text.find(' '));
    text = slice(text, taken.size() + 1);
    return taken;
}

// Position 0 is the highest bit, so bits read from left to right: position 3 gives 0x10.
uint8_t bit_at(size_t position) { return 0x80 >> position; }

void store_unit(std::string_view text, PropertyFormat format, Bytes unit) {
    if (format == PropertyFormat::binary) {
        // Characters other than 0 and 1 leave their bit as it was: "1x0" sets the first, keeps the
        // second and clears the third.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '1') unit[0] |= bit_at(i);
            if (text[i] == '0') unit[0] &= ~bit_at(i);
        }
        return;
    }
    // The low bytes come first, so a narrower unit takes the number's start.
    std::array<uint8_t, sizeof(int32_t)> number{};
    store<int32_t>(number, 0, format == PropertyFormat::decimal ? parse_digits(text) : parse_long(text));
    copy_bytes(unit, number);
}

std::string unit_text(ConstBytes unit, PropertyFormat format) {
    // Zeros fill the bytes that a narrower unit lacks, and the loads below take only the unit's
    // own width, so a negative 16-bit number keeps its sign.
    std::array<uint8_t, sizeof(int32_t)> number{};
    copy_bytes(number, unit);
    // The sign goes behind the digits, with a blank in its place for numbers that aren't negative.
    const auto with_sign = [](int32_t value, int digits) {
        return format_long(value, digits) + (value < 0 ? '-' : ' ');
    };
    if (format == PropertyFormat::number) return with_sign(load<int16_t>(number, 0), 5);
    if (format == PropertyFormat::long_number) return with_sign(load<int32_t>(number, 0), 8);
    if (format == PropertyFormat::decimal) return format_number(unit[0], 5);

    std::string bits;
    for (size_t i = 0; i < bits_per_byte; ++i) bits += (unit[0] & bit_at(i)) ? '1' : '0';
    return bits + ' ';
}

} // namespace

// Callers use this to tell whether a character of text stands for exactly one byte.
bool is_plain_format(PropertyFormat format) { return unit_size(format) == 0; }

void text_to_bytes(std::string_view text, PropertyFormat format, Bytes target) {
    // The target's size decides how many units are read: "7 12" as numbers for 4 bytes puts 7 in
    // the first two and 12 in the last two.
    const size_t size = unit_size(format);
    if (size == 0) copy_bytes(target, as_bytes(text));
    else
        for (size_t at = 0; at < target.size(); at += size)
            store_unit(take(text, format), format, slice(target, at, size));
}

std::string bytes_to_text(ConstBytes bytes, PropertyFormat format) {
    const size_t size = unit_size(format);
    if (size == 0) return std::string{as_text(bytes)};
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += size) text += unit_text(slice(bytes, at, size), format);
    return text;
}

} // namespace wyn
