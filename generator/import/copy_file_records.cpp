#include "generator/import/copy_file_records.h"

#include "core/menus/menu_record.h"
#include "core/panel_file/panel_index.h"
#include "core/panels/image_check.h"
#include "core/panels/panel_image.h"
#include "core/text/numbers.h"
#include "core/text/text.h"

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

// What is left of a longer line counts as the next one.
class CopyFileLines {
public:
    explicit CopyFileLines(std::string_view text) : rest_{text} {}

    bool at_end() const { return rest_.empty(); }
    // Without its line end.
    std::string_view line() const {
        const std::string_view whole = piece();
        return whole.substr(0, whole.find_last_not_of("\r\n") + 1);
    }
    void advance() { rest_.remove_prefix(piece().size()); }

private:
    static constexpr size_t longest_line = 199;

    std::string_view piece() const {
        const std::string_view most = rest_.substr(0, longest_line);
        const size_t end = most.find('\n');
        return end == most.npos ? most : most.substr(0, end + 1);
    }

    std::string_view rest_;
};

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
    return line.substr(0, line.find('"'));
}

// Passes lines up to and with the first in which something is found.
template <class Search>
auto take_first(CopyFileLines& lines, Search search) {
    decltype(search(lines.line())) found;
    for (; !found && !lines.at_end(); lines.advance()) found = search(lines.line());
    return found;
}

// Passes the run of lines that hold hexadecimal literals. No bytes at all when one of them is not whole pairs.
std::vector<uint8_t> take_bytes(CopyFileLines& lines) {
    std::vector<uint8_t> bytes;
    bool intact = true;
    for (; const auto digits = literal_in(lines.line(), hex_opening); lines.advance()) {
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
    CopyFileLines lines{text};
    while (const std::optional<RecordKind> kind = take_first(lines, kind_started_in)) {
        const Name name = take_first(lines, [](auto line) { return literal_in(line, name_opening); }).value_or("");
        std::vector<uint8_t> bytes = take_bytes(lines);
        const size_t length = record_image_size(bytes);
        if (!name.given() || length > std::min(bytes.size(), longest_record)) continue;
        bytes.resize(length); // a template may fill up its last literal
        if (can_be_loaded(*kind, bytes)) records.push_back({name, std::move(bytes)});
    }
    return records;
}

} // namespace wyn::generator
