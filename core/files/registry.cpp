#include "core/files/registry.h"

#include "core/text/text.h"

#include <windows.h>

namespace wyn {
namespace {

class OpenKey {
public:
    OpenKey(HKEY root, const std::string& key, bool create) {
        const LONG result =
            create ? RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle_, nullptr)
                   : RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle_);
        if (result != ERROR_SUCCESS) handle_ = nullptr;
    }
    ~OpenKey() {
        if (handle_) RegCloseKey(handle_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

} // namespace

void write_registry_string(const std::string& key, const std::string& name, const std::string& text) {
    const OpenKey opened{HKEY_CURRENT_USER, key, true};
    if (!opened.get()) return;
    RegSetValueExA(opened.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
}

std::optional<std::string> read_registry_string(const std::string& key, const std::string& name, size_t capacity) {
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        const OpenKey opened{root, key, false};
        if (!opened.get()) continue;
        std::string text(capacity, '\0');
        DWORD size = static_cast<DWORD>(capacity);
        if (RegQueryValueExA(opened.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                             &size) == ERROR_SUCCESS)
            return std::string{up_to_nul(text)};
    }
    return std::nullopt;
}

} // namespace wyn
