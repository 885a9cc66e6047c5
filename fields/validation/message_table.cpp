/*
 * Parses the message file over a table that starts out with the built-in texts, so lines that are
 * missing at the end keep their defaults.
 */
#include "fields/validation/message_table.h"

#include "wyn/bytes.h"

namespace wyn {
namespace {

constexpr size_t longest_message = 60;

// Takes the first line off the content.
void replace_by_line(std::string& text, std::string_view& content) {
    std::string line{content.substr(0, content.find('\n'))};
    // Must come before '\r' is erased: "Bad\r\n" is 4 characters and a line feed, so 5 go.
    content = slice(content, line.size() + 1);
    std::erase(line, '\r');
    if (!line.empty()) text = line.substr(0, longest_message);
}

} // namespace

InputMessageTable parse_message_file(std::string_view content) {
    InputMessageTable table;
    if (content.starts_with('-')) {
        content.remove_prefix(1);
        replace_by_line(table.caption, content);
    }
    for (std::string& text : table.texts) replace_by_line(text, content);
    return table;
}

} // namespace wyn
