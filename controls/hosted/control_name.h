// What a hosted-control field's value says: which library is to make the control, and what to tell it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn {

struct ControlName {
    std::string code; // three characters: the name's extension in upper case
    std::string name;
    std::string rest; // of the value, behind the name
};

// An `item_len` of 0 says that the name fills the value's first twelve bytes. None when the name has no
// extension, or one that would lead the library's file name into another folder.
std::optional<ControlName> read_control_name(std::string_view value, size_t item_len);

} // namespace wyn
