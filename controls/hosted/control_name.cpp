#include "controls/hosted/control_name.h"

#include "controls/images/picture_name.h"
#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn {

std::optional<ControlName> read_control_name(std::string_view value, size_t item_len) {
    constexpr size_t code_length = 3;
    const std::string_view head = slice(value, 0, item_len != 0 ? item_len : short_name_length);
    const size_t point = head.find('.');
    if (point == std::string_view::npos) return std::nullopt;

    std::string code;
    for (const char c : slice(value, point + 1, code_length)) {
        if (static_cast<uint8_t>(c) < ' ') break;
        code += to_upper_ascii(c);
    }
    if (code.find_first_of("\\/:") != std::string::npos) return std::nullopt;

    size_t length = item_len != 0 ? point : head.size();
    while (length < head.size() && static_cast<uint8_t>(head[length]) > ' ') ++length;
    return ControlName{padded(code, code_length), std::string{trimmed(head.substr(0, length))},
                       std::string{value.substr(length)}};
}

} // namespace wyn
