/*
 * Cuts values into items and converts single items between the form in a field's value and the
 * form in a control. These are plain functions on text that touch neither the current field nor a
 * window. The pieces they return as views point into the value passed in, which must outlive them.
 */
#include "controls/field_controls/list_items.h"

#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Works from left to right and does not search what it has put in, so three blanks become a
    // tab and one blank.
    for (size_t found; (found = text.find(from)) != std::string_view::npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

} // namespace

std::vector<std::string_view> split_items(std::string_view value, int item_length) {
    std::vector<std::string_view> items;
    const size_t length = as_size(item_length);
    if (length == 0) return items;
    // Pieces of full length are kept as they are, blank ones included. With a length of 3,
    // "AAABBBC " gives "AAA", "BBB" and "C".
    for (; value.size() >= length; value.remove_prefix(length)) items.push_back(value.substr(0, length));
    if (const std::string_view rest = trimmed(value); !rest.empty()) items.push_back(rest);
    return items;
}

std::vector<std::string_view> last_item_of(std::string_view value, int item_length) {
    const size_t length = as_size(item_length);
    if (length == 0 || value.empty()) return {};
    // Rounds down to the start of the last piece. With a length of 10, 25 bytes start at 20, and
    // 20 bytes at 10; without the - 1 the latter would start at 20 and find nothing.
    return split_items(value.substr((value.size() - 1) / length * length), item_length);
}

std::string blanks_to_tabs(std::string_view item) { return replace_all(trimmed(item), "  ", "\t"); }

std::string tabs_to_blanks(std::string_view item) { return replace_all(item, "\t", "  "); }

ListItem parse_directory_entry(std::string_view entry) {
    if (!entry.starts_with('[')) return {std::string{entry}};
    if (entry.size() == 5 && entry.starts_with("[-") && entry.ends_with("-]")) return {{entry[2], ':'}, true};
    entry.remove_prefix(1);
    // The closing bracket can be absent, as read_list_item also passes entries cut to ITEM-LEN.
    if (entry.ends_with(']')) entry.remove_suffix(1);
    return {std::string{entry}};
}

std::string format_drive_item(std::string_view text) {
    // Only the second character is tested, so "c:\temp" gives "[-c-]" just as "c:" does.
    if (slice(text, 1, 1) != ":") return std::string{text};
    std::string entry = "[- -]";
    entry[2] = text[0];
    return entry;
}

} // namespace wyn
