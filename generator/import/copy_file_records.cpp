#include "generator/import/copy_file_records.h"

#include "core/menus/menu_record.h"
#include "core/panel_file/panel_index.h"
#include "core/panels/image_check.h"
#include "core/panels/panel_image.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/line_engine.h"

namespace wyn::generator {
namespace {

enum class RecordKind { panel, menu };

struct StartText {
    std::string_view text;
    RecordKind kind;
};

constexpr StartText start_texts[] = {
    {"PANEL-RECORD", RecordKind::panel},
    {"TOOLBAR-RECORD", RecordKind::panel},
    {"MENU-RECORD", RecordKind::menu},
};
constexpr std::string_view name_opening = "X(8) VALUE \"";
constexpr std::string_view hex_opening = "VALUE X\"";
constexpr size_t longest_copy_file_line = 199; // what is left of a longer one counts as the next

// The lines that are still to be read.
using UnreadLines = std::span<const std::string_view>;

bool begins_in_any_case(std::string_view text, std::string_view upper_case) {
    return std::ranges::equal(text.substr(0, upper_case.size()), upper_case, {}, to_upper_ascii);
}

std::optional<RecordKind> kind_started_in(std::string_view line) {
    for (; !line.empty(); line.remove_prefix(1))
        for (const StartText& start : start_texts)
            if (begins_in_any_case(line, start.text)) return start.kind;
    return std::nullopt;
}

// What stands between the opening and the next double quote, or the end of the line.
std::optional<std::string_view> literal_in(std::string_view line, std::string_view opening) {
    while (!line.empty() && !begins_in_any_case(line, opening)) line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    line.remove_prefix(opening.size());
    return line.substr(0, line.find_first_of("\"\r\n"));
}

// Passes lines up to and with the first in which something is found.
template <class Search>
auto take_first(UnreadLines& lines, Search search) {
    decltype(search(lines.front())) found;
    for (; !found && !lines.empty(); lines = lines.subspan(1)) found = search(lines.front());
    return found;
}

// Passes the run of lines that hold hexadecimal literals. No bytes at all when one of them is not whole pairs.
std::vector<uint8_t> take_bytes(UnreadLines& lines) {
    std::vector<uint8_t> bytes;
    bool intact = true;
    for (; !lines.empty(); lines = lines.subspan(1)) {
        const std::optional<std::string_view> digits = literal_in(lines.front(), hex_opening);
        if (!digits) break;
        intact =
            intact && digits->size() % 2 == 0 && digits->find_first_not_of("0123456789abcdefABCDEF") == digits->npos;
        for (size_t at = 0; intact && at < digits->size(); at += 2)
            bytes.push_back(parse_hex_digits(digits->substr(at)));
    }
    if (!intact) bytes.clear();
    return bytes;
}

bool can_be_loaded(RecordKind kind, std::vector<uint8_t> record) {
    if (kind == RecordKind::menu) return is_sound_menu_record(record);
    upgrade_panel_header(record);
    return is_sound_panel_image(record);
}

} // namespace

std::vector<CarriedRecord> records_in_copy_file(std::string_view text) {
    std::vector<CarriedRecord> records;
    const std::vector<std::string_view> all_lines = split_lines(text, longest_copy_file_line);
    UnreadLines lines = all_lines;
    while (const std::optional<RecordKind> kind = take_first(lines, kind_started_in)) {
        const std::optional<std::string_view> literal =
            take_first(lines, [](auto line) { return literal_in(line, name_opening); });
        if (!literal) break;
        // Blanks make a name like any other, but a zero byte first would mark the place in the index as free.
        const Name name{*literal};
        std::vector<uint8_t> bytes = take_bytes(lines);
        const size_t length = record_image_size(bytes);
        if (name.empty() || bytes.empty() || length > std::min(bytes.size(), longest_record)) continue;
        bytes.resize(length); // a template may fill up its last literal
        if (can_be_loaded(*kind, bytes)) records.push_back({name, std::move(bytes)});
    }
    return records;
}

} // namespace wyn::generator
