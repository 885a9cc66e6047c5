// The texts of list and combo items, on their way between a field's value and its control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wyn {

// An item that begins with one of COBOL's LOW-VALUE and HIGH-VALUE is a signal, not a text.
inline constexpr char low_value = '\x00';
inline constexpr char high_value = '\xFF';

// The pieces of a value. A last, shorter piece loses its trailing blanks, and is no item when it is blank.
std::vector<std::string_view> split_items(std::string_view value, int item_length);
// The same for the last piece alone, which is the one that an append has just added.
std::vector<std::string_view> last_item_of(std::string_view value, int item_length);

// In a list with tab columns, two blanks of an item stand for a tab. Trailing blanks are dropped.
std::string blanks_to_tabs(std::string_view item);
std::string tabs_to_blanks(std::string_view item);

struct ListItem {
    std::string text; // empty when there is no such item
    bool is_drive = false;
};
// A directory listing's "[..]", "[temp]" and "[-c-]" as "..", "temp" and "c:". Other texts stay.
ListItem parse_directory_entry(std::string_view entry);
// "c:" as a listing shows it. Other texts stay.
std::string format_drive_item(std::string_view text);

} // namespace wyn
