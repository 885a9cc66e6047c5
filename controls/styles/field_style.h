// What the style sheet that "?CSS" names says about a class. The file is read at the first question.
#pragma once

#include "controls/styles/style_sheet.h"

#include <optional>
#include <string_view>

namespace wyn {

// Null when the class has no rule for that state.
const StyleRule* find_style(std::string_view class_name, StyleState state = {});
// Of the current field's class. Without a rule, one that sets nothing.
const StyleRule& field_style(StyleState state = {});
bool field_has_hover_style();

// Makes the rule's font the current one; false when it has none.
bool select_font_of_style(const StyleRule& rule);

// While it lives, and if there is a colour, every colour number stands for that colour.
class [[nodiscard]] StyleColourOverride {
public:
    explicit StyleColourOverride(const std::optional<StyleColour>& colour);
    ~StyleColourOverride();
    StyleColourOverride(const StyleColourOverride&) = delete;
    StyleColourOverride& operator=(const StyleColourOverride&) = delete;

private:
    bool set_;
};

} // namespace wyn
