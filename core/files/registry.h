// The editor's settings in the registry: named text values of one key.
#pragma once

#include <optional>
#include <string>

namespace wyn {

// Under HKEY_CURRENT_USER; the key is made when it is missing.
void write_registry_string(const std::string& key, const std::string& name, const std::string& text);
// From HKEY_CURRENT_USER, else from HKEY_LOCAL_MACHINE. None when the value is missing there, or does not fit, with
// its closing zero, into `capacity` bytes.
std::optional<std::string> read_registry_string(const std::string& key, const std::string& name, size_t capacity);

} // namespace wyn
