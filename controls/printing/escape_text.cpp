#include "controls/printing/escape_text.h"

#include "core/text/numbers.h"
#include "core/text/text.h"

namespace wyn {

std::string decode_escape_text(std::string_view text) {
    std::string bytes;
    while (!text.empty() && bytes.size() < max_escape_bytes) {
        const bool escaped = text.front() == '\\';
        const bool hexadecimal =
            escaped && text.size() > 1 && (is_digit(text[1]) || (text[1] >= 'a' && text[1] <= 'f'));
        const size_t length = hexadecimal ? 3 : escaped ? 2 : 1;
        if (text.size() < length) break;
        bytes += hexadecimal ? static_cast<char>(parse_hex_digits(text.substr(1))) : text[length - 1];
        text.remove_prefix(length);
    }
    return bytes;
}

} // namespace wyn
