/*
 * Finds each option by searching the text for its name and equals sign, so neither the order nor
 * other text around it matters. An absent or empty option leaves the caller's value standing.
 */
#include "core/layout/grid_options.h"

#include "core/text/numbers.h"
#include "core/text/text.h"

#include <algorithm>
#include <optional>

namespace wyn {
namespace {

// A number, or the code of the value's first character. The first place that names the option gives it.
std::optional<int> option_value(std::string_view text, std::string_view name) {
    const size_t start = text.find(name);
    if (start == std::string_view::npos) return {};
    std::string_view value = text.substr(start + name.size());
    // The value ends at a comma, a closing brace or the end of the text.
    value = value.substr(0, value.find_first_of(",}"));
    if (value.empty()) return {};
    return is_digit(value[0]) ? std::max<int>(parse_digits(value), 0) : static_cast<uint8_t>(value[0]);
}

} // namespace

GridOptions read_grid_options(std::string_view text, GridOptions options) {
    options.row_count = option_value(text, "rc=").value_or(options.row_count);
    options.divider_width = option_value(text, "dw=").value_or(options.divider_width);
    options.divider_height = option_value(text, "dh=").value_or(options.divider_height);
    // These two compare the character's code, so a value beginning with n turns them off, while
    // hd=0 turns the header row on.
    if (const auto letter = option_value(text, "hd=")) options.header_row = *letter != 'n';
    if (const auto letter = option_value(text, "sz=")) options.resizable = *letter != 'n';
    return options;
}

} // namespace wyn
