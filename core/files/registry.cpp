#include "core/files/registry.h"

#include "core/text/text.h"

#include <windows.h>

namespace wyn {

void write_registry_string(const std::string& subkey, const std::string& text) {
    RegSetValueA(HKEY_CURRENT_USER, subkey.c_str(), REG_SZ, text.c_str(), static_cast<DWORD>(text.size()));
}

std::optional<std::string> read_registry_string(const std::string& subkey) {
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        LONG size = 0;
        if (RegQueryValueA(root, subkey.c_str(), nullptr, &size) != ERROR_SUCCESS) continue;
        std::string text(static_cast<size_t>(size), '\0');
        if (RegQueryValueA(root, subkey.c_str(), text.data(), &size) == ERROR_SUCCESS)
            return std::string{up_to_nul(text)};
    }
    return std::nullopt;
}

} // namespace wyn
