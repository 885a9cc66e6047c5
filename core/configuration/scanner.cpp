#include "core/configuration/scanner.h"

#include "core/text/text.h"

#include <algorithm>
#include <cstdint>

namespace wyn {
namespace {

constexpr size_t longest_value = 511;

// A byte that breaks a match does not start the next one, so WYNWYNDBG does not hold WYNDBG. Existing files
// may rely on that.
std::optional<std::string_view> behind_key(std::string_view bytes, std::string_view key_name) {
    size_t matched = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        matched = bytes[i] == key_name[matched] ? matched + 1 : 0;
        if (matched == key_name.size()) return bytes.substr(i + 1);
    }
    return std::nullopt;
}

uint8_t end_byte_of(std::string_view bytes, ConfigSource source) {
    if (source == ConfigSource::file) return '\r';
    return std::min<uint8_t>(static_cast<uint8_t>(bytes.front()), ' ');
}

} // namespace

std::optional<ConfigMatch> scan_for_key(std::string_view bytes, ConfigSource source, std::string_view key_name) {
    std::optional<std::string_view> rest = behind_key(bytes, key_name);
    if (!rest) return std::nullopt;
    if (rest->starts_with('=')) rest->remove_prefix(1);

    const uint8_t end_byte = end_byte_of(bytes, source);
    const auto end = std::ranges::find_if(*rest, [&](char c) { return static_cast<uint8_t>(c) <= end_byte; });
    const std::string_view value = std::string_view{rest->begin(), end}.substr(0, longest_value);
    return ConfigMatch{!value.empty(), end_byte == '\r' ? trimmed(value) : value};
}

} // namespace wyn
