#include "fields/editing/clipboard_lines.h"

#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

std::string as_row(std::string_view line, size_t width) {
    std::string row{line};
    std::erase(row, '\r');
    return padded(row, width);
}

} // namespace

std::string_view word_from_column(std::string_view text, size_t column) {
    text = slice(text, text.find_first_not_of(' ', column));
    for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        const bool ends_number = text.find_first_not_of("0123456789,.-") == blank;
        if (ends_number || blank + 1 == text.size() || text[blank + 1] == ' ') return text.substr(0, blank);
    }
    return text;
}

std::string take_pasted_line(std::string_view& text, size_t width, bool wrap) {
    std::string_view line = text.substr(0, text.find('\n'));
    const bool more_follows = line.size() + 1 < text.size();
    const size_t last_blank = line.rfind(' ');
    if (wrap && more_follows && !as_row(line, width).ends_with(' ') && last_blank != std::string_view::npos)
        line = line.substr(0, last_blank);
    text = slice(text, line.size() + 1);
    return as_row(line, width);
}

} // namespace wyn
