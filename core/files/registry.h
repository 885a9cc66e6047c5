// The editor's settings in the registry. Each is the default value of a subkey of its own.
#pragma once

#include <optional>
#include <string>

namespace wyn {

// Under HKEY_CURRENT_USER.
void write_registry_string(const std::string& subkey, const std::string& text);
// From HKEY_CURRENT_USER, else from HKEY_LOCAL_MACHINE.
std::optional<std::string> read_registry_string(const std::string& subkey);

} // namespace wyn
