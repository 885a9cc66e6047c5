#include "editor/value_editors/value_texts.h"

#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn::editor {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr char value_end = '~';

// One more than the text has separators.
std::vector<std::string> split_at(char separator, std::string_view text) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) pieces.emplace_back();
        else pieces.back() += letter;
    }
    return pieces;
}

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines = split_at('\r', trimmed(text));
    for (std::string& line : lines) std::erase(line, '\n');
    return lines;
}

bool append_line(std::string& text, std::string_view line, size_t room) {
    if (text.size() + line.size() + line_end.size() > room) return false;
    text.append(line).append(line_end);
    return true;
}

struct Column {
    size_t count = 0;
    size_t width = 0;
};

size_t stored_length(std::span<const Column> columns) {
    size_t length = 2 * sizeof(int16_t) * columns.size();
    for (const Column& column : columns) length += column.count * column.width;
    return length;
}

} // namespace

ListItemsText list_items_to_text(std::string_view items, size_t width, size_t room) {
    ListItemsText shown;
    while (shown.shown_length < items.size() &&
           append_line(shown.text, trimmed(slice(items, shown.shown_length, width)), room))
        shown.shown_length += width;
    return shown;
}

std::string text_to_list_items(std::string_view text, size_t width) {
    std::vector<std::string> lines = lines_of(text);
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::string items;
    for (const std::string& line : lines) items += padded(line, width);
    return items;
}

std::string repeat_values_to_text(std::string_view stored, size_t fields, int occurrences, size_t room) {
    const auto word = [&](size_t index) { return load<int16_t>(as_bytes(stored), index * sizeof(int16_t)); };
    const bool names_a_file = word(0) < 0;
    std::string text;
    for (size_t occurrence = 0; occurrence < as_size(occurrences); ++occurrence) {
        size_t start = 2 * sizeof(int16_t) * fields;
        for (size_t field = 0; field < fields; ++field) {
            const Column column{names_a_file ? 0 : as_size(word(field)), as_size(word(fields + field))};
            const size_t at = start + occurrence * column.width;
            const bool has_value = occurrence < column.count;
            // A value that the item is too short for ends the values.
            if (has_value && at + column.width > stored.size()) return text;
            if (!append_line(text, trimmed(slice(stored, at, has_value ? column.width : 0)), room)) return text;
            start += column.count * column.width;
        }
    }
    return text;
}

std::string text_to_repeat_values(std::string_view text, size_t fields, size_t room) {
    std::vector<std::string> lines = lines_of(text);
    if (lines.back().empty()) lines.pop_back();

    std::vector<Column> columns(fields);
    for (size_t line = 0; line < lines.size(); ++line) {
        Column& column = columns[line % fields];
        const Column before = column;
        column = {column.count + 1, std::max(column.width, trimmed(lines[line]).size())};
        if (stored_length(columns) + sizeof value_end <= room) continue;
        column = before;
        break;
    }

    std::string stored(2 * sizeof(int16_t) * fields, '\0');
    for (size_t field = 0; field < fields; ++field) {
        const auto [count, width] = columns[field];
        store<int16_t>(as_writable_bytes(stored), field * sizeof(int16_t), static_cast<int16_t>(count));
        store<int16_t>(as_writable_bytes(stored), (fields + field) * sizeof(int16_t), static_cast<int16_t>(width));
        for (size_t occurrence = 0; occurrence < count; ++occurrence)
            stored += padded(lines[occurrence * fields + field], width);
    }
    return stored + value_end;
}

std::vector<std::string> split_tilde_list(std::string_view list) {
    std::vector<std::string> values = split_at(value_end, trimmed(list));
    if (values.back().empty()) values.pop_back();
    return values;
}

std::string join_tilde_list(std::span<const std::string> values) {
    std::string list;
    for (const std::string& value : values) list += value + value_end;
    return list;
}

} // namespace wyn::editor
