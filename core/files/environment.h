// The process's environment variables and working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn {

// An empty value, or one of 255 characters or more, counts as absent.
std::optional<std::string> read_environment(std::string_view name);
void write_environment(std::string_view name, std::string_view value);

std::string get_working_directory();
bool change_directory(std::string_view name);

} // namespace wyn
