#include "windows/status_bar/status_text.h"

#include "core/text/numbers.h"

#include <algorithm>

namespace wyn {
namespace {

// A status bar has no more; higher numbers would run into the style bits of its messages.
constexpr size_t max_parts = 255;

constexpr std::pair<std::string_view, Indicator> indicator_names[] = {
    {"$CAP", Indicator::caps_lock}, {"$NUM", Indicator::num_lock},    {"$DAT", Indicator::date},
    {"$TIM", Indicator::time},      {"$INS", Indicator::insert_mode},
};

std::string_view take_piece(std::string_view& rest, char delimiter) {
    const std::string_view piece = rest.substr(0, rest.find(delimiter));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

bool begins_with_width(std::string_view rest, char delimiter) {
    const size_t end = rest.find_first_not_of("0123456789-");
    return end != std::string_view::npos && rest[end] == delimiter;
}

StatusPart take_laid_out_part(std::string_view& rest, char delimiter) {
    StatusPart part;
    part.width = parse_short(take_piece(rest, delimiter));
    part.borderless = take_piece(rest, delimiter).starts_with('n');
    const std::string_view text = take_piece(rest, delimiter);
    if (!text.starts_with('$')) part.text = text;
    for (const auto& [name, indicator] : indicator_names)
        if (text.starts_with(name)) part.indicator = indicator;
    if (part.width == StatusPart::to_the_border) rest = {};
    return part;
}

} // namespace

StatusText parse_status_text(std::string_view text) {
    if (!text.starts_with('/') && !text.starts_with('\\')) return {false, {{.text = std::string{text}}}};

    const char delimiter = text.front();
    std::string_view rest = text.substr(1);
    StatusText result{begins_with_width(rest, delimiter), {}};
    while (!rest.empty() && result.parts.size() < max_parts) {
        result.parts.push_back(result.is_layout ? take_laid_out_part(rest, delimiter)
                                                : StatusPart{.text = std::string{take_piece(rest, delimiter)}});
    }
    return result;
}

} // namespace wyn
