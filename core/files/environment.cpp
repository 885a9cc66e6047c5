#include "core/files/environment.h"

#include <windows.h>

#include <array>

namespace wyn {

std::optional<std::string> read_environment(std::string_view name) {
    std::array<char, 255> value{};
    const DWORD length = GetEnvironmentVariableA(std::string{name}.c_str(), value.data(), value.size());
    if (length == 0 || length >= value.size()) return std::nullopt;
    return std::string{value.data(), length};
}

void write_environment(std::string_view name, std::string_view value) {
    SetEnvironmentVariableA(std::string{name}.c_str(), std::string{value}.c_str());
}

std::string get_working_directory() {
    std::string path(GetCurrentDirectoryA(0, nullptr), '\0');
    path.resize(GetCurrentDirectoryA(static_cast<DWORD>(path.size()), path.data()));
    return path;
}

bool change_directory(std::string_view name) { return SetCurrentDirectoryA(std::string{name}.c_str()); }

} // namespace wyn
