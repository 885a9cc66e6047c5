#include "controls/hosted/ocx_list.h"

#include "windows/owners.h"

#include <array>
#include <optional>
#include <string>

namespace wyn {
namespace {

constexpr DWORD longest_line = 200;

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = Owned<HKEY, CloseKey>;

Key open_key(HKEY parent, const char* name) {
    HKEY key = nullptr;
    return RegOpenKeyExA(parent, name, 0, KEY_READ, &key) == ERROR_SUCCESS ? Key{key} : Key{};
}

std::optional<std::string> default_value(const Key& parent, const char* name) {
    std::array<char, 2 * MAX_PATH> text{};
    LONG size = text.size() - 1;
    if (RegQueryValueA(parent.get(), name, text.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    return text.data();
}

std::optional<std::string> line_of_class(const Key& key) {
    if (!key || (!open_key(key.get(), "Control") && !open_key(key.get(), "Insertable"))) return std::nullopt;
    const auto prog_id = default_value(key, "ProgID");
    if (!prog_id) return std::nullopt;
    auto server = default_value(key, "InProcServer32");
    if (!server) server = default_value(key, "LocalServer32");
    return (*prog_id + " - " + server.value_or("")).substr(0, longest_line);
}

} // namespace

void fill_ocx_list(HWND list_box) {
    const Key classes = open_key(HKEY_CLASSES_ROOT, "CLSID");
    std::array<char, longest_line> name{};
    for (DWORD index = 0;; ++index) {
        const LSTATUS status = RegEnumKeyA(classes.get(), index, name.data(), name.size());
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) return;
        if (const auto line = line_of_class(open_key(classes.get(), name.data())))
            SendMessageA(list_box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line->c_str()));
    }
}

} // namespace wyn
