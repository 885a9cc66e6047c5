// The class style sheet: a small subset of CSS, with class rules only.
#pragma once

#include "wyn/records/letters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wyn {

struct StyleColour {
    std::optional<uint8_t> palette_index; // a named colour; the other three count without it
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const StyleColour&) const = default;
};

struct StyleRule {
    int font_size = 0; // 0: no font
    bool bold = false;
    bool underline = false;
    std::string font_family;
    bool hand_cursor = false;
    std::optional<StyleColour> text_colour;
    std::optional<StyleColour> background_colour;
    std::optional<StyleColour> border_colour;
    Border border_style = Border::none;
    uint8_t corner_radius = 0;
};

struct StyleState {
    bool disabled = false;
    bool active = false;
    bool hover = false;
    bool fallback = false;    // a class without a rule for its state takes its plain rule, also when disabled
    bool no_fallback = false; // an active or hovered class without a rule for its state has no style
};

// "#rrggbb" or one of sixteen names; any other name is black.
StyleColour parse_css_colour(std::string_view value);

class StyleSheet {
public:
    static constexpr size_t max_rules = 49;

    StyleSheet() = default;
    // Reads a damaged text as far as it goes.
    explicit StyleSheet(std::string_view text);

    // The rule with exactly this selector, less its point.
    const StyleRule* rule_named(std::string_view selector) const;
    // An active or hovered class without a rule for its state takes its plain rule, unless that is ruled out; a merely
    // disabled one does not, unless that is asked for.
    const StyleRule* find(std::string_view class_name, StyleState state) const;

private:
    struct NamedRule {
        std::string selector;
        StyleRule rule;
    };
    std::vector<NamedRule> rules_;
};

} // namespace wyn
