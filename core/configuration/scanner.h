// Finding a key's value in configuration text.
#pragma once

#include <optional>
#include <string_view>

namespace wyn {

enum class ConfigSource {
    text, // values end at a blank, or at the control byte that the text begins with
    file, // values end with their line
};

struct ConfigMatch {
    bool has_value = false; // false: the key stands there with nothing behind it
    std::string_view value;
};

// The key's first occurrence, anywhere in the bytes; the '=' behind it is optional.
std::optional<ConfigMatch> scan_for_key(std::string_view bytes, ConfigSource source, std::string_view key_name);

} // namespace wyn
