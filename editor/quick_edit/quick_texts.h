// What the text box and the value box of the main window mean for the item in its buffer in `session`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wyn::editor {

// The format, or the key of a button or image. The field must have been set.
void apply_field_value_box(std::string_view value);
// The caption, the entries, the image or the initial value.
void apply_field_text_box(std::string_view text);
void apply_static_text_box(std::string_view text);
// Its values or its data file, and its number of rows. Sets the repeat group if need be.
void apply_repeat_boxes(std::string_view text, std::string_view rows);

// Stands in the text box for a text that is not given.
inline constexpr std::string_view no_text = "No text";

// The pieces between the commas.
std::vector<std::string_view> split_at_commas(std::string_view text);

} // namespace wyn::editor
