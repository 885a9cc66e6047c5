// Lists of values as the lines of a text, and back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wyn::editor {

// The items of a list or combo box, which all have one width.
struct ListItemsText {
    std::string text;
    size_t shown_length = 0; // how much of the items found room in it
};
ListItemsText list_items_to_text(std::string_view items, size_t width, size_t room);
std::string text_to_list_items(std::string_view text, size_t width);

// The values of a repeat group are stored as a count for each field, a width for each field, and then the values
// field after field. The text has them occurrence after occurrence, a line for each field.
std::string repeat_values_to_text(std::string_view stored, size_t fields, int occurrences, size_t room);
// Ends in a "~", which keeps the blanks of the last value from being trimmed. The last lines are left out when
// the values need more room than there is.
std::string text_to_repeat_values(std::string_view text, size_t fields, size_t room);

// Every value is ended by a "~", which the last may lack.
std::vector<std::string> split_tilde_list(std::string_view list);
std::string join_tilde_list(std::span<const std::string> values);

} // namespace wyn::editor
