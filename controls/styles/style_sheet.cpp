#include "controls/styles/style_sheet.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "wyn/bytes.h"

#include <algorithm>
#include <array>

namespace wyn {
namespace {

constexpr size_t max_family_length = 31;

// In the order of the base palette, where "darkgray" is the lighter of the two greys.
constexpr std::array<std::string_view, 16> colour_names{"black", "navy",     "green",  "teal", "maroon", "purple",
                                                        "olive", "darkgray", "gray",   "blue", "lime",   "cyan",
                                                        "red",   "fuchsia",  "yellow", "white"};

// Takes the text up to the first of the stops, which stays. Blanks and control characters mean nothing.
std::string take_until(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    std::string word;
    std::ranges::copy_if(taken, std::back_inserter(word), [](char c) { return static_cast<uint8_t>(c) > ' '; });
    return word;
}

bool skip(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

void declare(StyleRule& rule, std::string_view property, std::string_view value) {
    if (property == "font-size") rule.font_size = parse_digits(value);
    else if (property == "font-family") rule.font_family = value.substr(0, max_family_length);
    else if (property == "font-weight" && value == "bold") rule.bold = true;
    else if (property == "text-decoration" && value == "underline") rule.underline = true;
    else if (property == "cursor" && value == "pointer") rule.hand_cursor = true;
    else if (property == "color") rule.text_colour = parse_css_colour(value);
    else if (property == "background-color") rule.background_colour = parse_css_colour(value);
    else if (property == "border-color") rule.border_colour = parse_css_colour(value);
    else if (property == "border-style" && value == "solid") {
        if (rule.border_style != Border::button_rounded_line) rule.border_style = Border::button_line;
    } else if (property == "border-radius") {
        rule.border_style = Border::button_rounded_line;
        rule.corner_radius = static_cast<uint8_t>(parse_digits(value));
    }
}

void read_declarations(std::string_view& text, StyleRule& rule) {
    while (!text.empty() && !skip(text, '}')) {
        const std::string property = take_until(text, ":;}");
        if (skip(text, ':')) declare(rule, property, take_until(text, ";}"));
        skip(text, ';');
    }
}

std::string_view suffix_of(StyleState state) {
    if (state.disabled) return ":disabled";
    if (state.active) return ":active";
    return state.hover ? ":hover" : "";
}

} // namespace

StyleColour parse_css_colour(std::string_view value) {
    if (skip(value, '#')) {
        std::string digits{value};
        digits.resize(6, '0');
        const auto pair = [&](size_t at) { return parse_hex_digits(slice(digits, at, 2)); };
        return {std::nullopt, pair(0), pair(2), pair(4)};
    }
    const auto named = std::ranges::find(colour_names, value);
    return {static_cast<uint8_t>(named == colour_names.end() ? 0 : named - colour_names.begin())};
}

StyleSheet::StyleSheet(std::string_view text) {
    text = up_to_nul(text);
    while (rules_.size() < max_rules) {
        text = slice(text, text.find('.'));
        if (!skip(text, '.')) return;
        const std::string selector = take_until(text, "{");
        if (!skip(text, '{')) return;

        const size_t colon = selector.find(':');
        const StyleRule* base = colon == std::string::npos ? nullptr : rule_named(slice(selector, 0, colon));
        StyleRule rule = base ? *base : StyleRule{};
        read_declarations(text, rule);
        rules_.push_back({selector, std::move(rule)});
    }
}

const StyleRule* StyleSheet::rule_named(std::string_view selector) const {
    const auto found = std::ranges::find(rules_, selector, &NamedRule::selector);
    return found == rules_.end() ? nullptr : &found->rule;
}

const StyleRule* StyleSheet::find(std::string_view class_name, StyleState state) const {
    if (const StyleRule* rule = rule_named(std::string{class_name}.append(suffix_of(state)))) return rule;
    return (state.active || state.hover || state.fallback) && !state.no_fallback ? rule_named(class_name) : nullptr;
}

} // namespace wyn
