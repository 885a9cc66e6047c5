// The name under which a field's USER text shares program data, as in "AMOUNT (3)".
#pragma once

#include <optional>
#include <string_view>

namespace wyn {

struct UserKey {
    std::string_view name;
    std::optional<int> subscript;
};

UserKey parse_user_key(std::string_view user_text);

} // namespace wyn
