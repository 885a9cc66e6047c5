/*
 * Reads and writes the minus sign that a number carries in its last character, in place. The
 * program form uses a bit or a letter according to the sign style, the other forms a fixed
 * distance from the digit.
 */
#include "fields/format/trailing_sign.h"

#include <cstdint>

namespace wyn {
namespace {

constexpr char work_sign = 0x10;
constexpr char ascii_sign = 0x40;
constexpr std::string_view ebcdic_positive = "{ABCDEFGHI";
constexpr std::string_view ebcdic_negative = "}JKLMNOPQR";

bool decode_from(std::string_view overpunched, char& last) {
    const size_t digit = overpunched.find(last);
    if (digit == std::string_view::npos) return false;
    last = static_cast<char>('0' + digit);
    return true;
}

} // namespace

bool decode_trailing_sign(std::span<char> value, ValueForm form, SignStyle style) {
    if (value.empty()) return false;
    char& last = value.back();
    if (form != ValueForm::program) {
        // A negative 5 is 0x25 here, below '0', and adding 16 restores 0x35.
        if (static_cast<uint8_t>(last) >= '0') return false;
        last += work_sign;
        return true;
    }
    // A positive letter also becomes a plain digit: "A" gives 1 and false, "J" gives 1 and true.
    if (style == SignStyle::ebcdic) return !decode_from(ebcdic_positive, last) && decode_from(ebcdic_negative, last);
    const bool negative = (last & ascii_sign) != 0;
    last &= ~ascii_sign;
    return negative;
}

void encode_trailing_sign(std::span<char> value, ValueForm form, SignStyle style) {
    if (value.empty()) return;
    char& last = value.back();
    // Expects a plain digit; a second call would subtract again.
    if (form != ValueForm::program) last = static_cast<char>(last - work_sign);
    else if (style == SignStyle::ascii) last |= ascii_sign;
    else if (last >= '0' && last <= '9') last = ebcdic_negative[last - '0'];
}

} // namespace wyn
