#include "editor/menus/menu_lines.h"

#include "core/menus/menu_record.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "wyn/records/menu_def.h"

namespace wyn::editor {
namespace {

constexpr char level_mark = '=';
constexpr std::string_view separator_text = "-";
// The runtime reads the mark from STATE; menus carry it in TYPE as well.
constexpr auto marked_type = static_cast<MenuOptionType>(MenuOptionState::no_validation);

// The id of the option last seen at each level; 0 where there is none.
class MenuLevels {
public:
    size_t level_under(int owner_id) const {
        const size_t owner_level = std::ranges::find(ids_, owner_id) - ids_.begin();
        return owner_id == 0 || owner_level == ids_.size() ? 0 : std::min(owner_level + 1, deepest);
    }

    // The deepest level, down to the one wanted, that has an option above it.
    size_t reachable(size_t wanted) const {
        size_t level = std::min(wanted, deepest);
        while (level > 0 && ids_[level - 1] == 0) --level;
        return level;
    }

    int owner_at(size_t level) const { return level == 0 ? 0 : ids_[level - 1]; }

    // Shown options leave the deeper levels as they were, so that an option listed after its submenu has ended
    // is still found under its owner.
    void note(size_t level, int id) { ids_[level] = id; }

    void record(size_t level, int id) {
        std::ranges::fill(std::span{ids_}.subspan(level), 0);
        ids_[level] = id;
    }

private:
    static constexpr size_t deepest = 9;
    std::array<int, deepest + 1> ids_{};
};

void show_menu_option(RecordView line, RecordView option, size_t level) {
    const bool separator = option[menu_option::type] == MenuOptionType::separator;
    line.set(menu_line::text,
             std::string(level, level_mark).append(separator ? separator_text : trimmed(option[menu_option::text])));
    line.set(menu_line::id, format_number(option[menu_option::id], menu_line::id.length));
    if (separator) return;

    if (option[menu_option::acc_key] != key::none)
        line.set(menu_line::accelerator, format_number(option[menu_option::acc_key], menu_line::accelerator.length));
    if (option[menu_option::type] == marked_type || option[menu_option::state] == MenuOptionState::no_validation)
        line.set(menu_line::mark, "x");
    line.set(menu_line::name, trimmed(option[menu_option::name]));
}

size_t level_marks_of(RecordView line) {
    return std::min<size_t>(line[menu_line::text].find_first_not_of(level_mark), menu_line::text.length);
}

std::string_view option_text_of(RecordView line) { return trimmed(line[menu_line::text].substr(level_marks_of(line))); }

void read_menu_option(RecordView option, RecordView line) {
    option.set(menu_option::id, parse_digits(line[menu_line::id]));
    option.set(menu_option::acc_key, parse_digits(line[menu_line::accelerator]));
    option.set(menu_option::name, line[menu_line::name]);
    if (option_text_of(line) == separator_text) return option.set(menu_option::type, MenuOptionType::separator);

    option.set(menu_option::text, option_text_of(line));
    if (line[menu_line::mark] != "x") return;
    option.set(menu_option::type, marked_type);
    option.set(menu_option::state, MenuOptionState::no_validation);
}

// Gives the menu one cleared option for each line used, as wide as the longest name and text of all the lines.
void make_room_for_options(RecordBuffer& menu, Bytes lines, size_t option_count) {
    int name_length = 0;
    int text_length = 0;
    for (size_t number = 0; number < menu_line::count; ++number) {
        const RecordView line = menu_line_at(lines, number);
        name_length = std::max(name_length, trimmed_length(line[menu_line::name]));
        text_length = std::max(text_length, trimmed_length(option_text_of(line)));
    }
    name_length += name_length % 2;
    menu.set(menu_def::name_len, name_length);
    menu.set(menu_def::text_len, text_length);
    menu.set(menu_def::optv_len, name_length + text_length);
    menu.set(menu_def::option_cnt, static_cast<int>(option_count));

    // As a tail, because a menu's VAR-LEN is unsigned and may be more than other records hold.
    menu.set(record_head::var_len, 0);
    menu.resize_tail(option_count * menu_def::option_size(menu));
    fill_bytes(menu.tail(), 0);
    menu.set(record_head::var_len, std::ssize(menu.tail()));
}

} // namespace

void load_menu_lines(Bytes lines, const RecordBuffer& menu) {
    MenuLevels levels;
    for (size_t number = 0; const RecordView& option : menu_options(menu_def_view(menu.address()))) {
        if (number == menu_line::count) break;
        const size_t level = levels.level_under(option[menu_option::ownr_id]);
        levels.note(level, option[menu_option::id]);
        show_menu_option(menu_line_at(lines, number++), option, level);
    }
}

void save_menu_lines(Bytes lines, RecordBuffer& menu) {
    std::vector<RecordView> used;
    for (size_t number = 0; number < menu_line::count; ++number)
        if (const RecordView line = menu_line_at(lines, number); trimmed_length(line[menu_line::text]) > 0)
            used.push_back(line);
    make_room_for_options(menu, lines, used.size());

    const std::vector<RecordView> options = menu_options(menu_def_view(menu.address()));
    MenuLevels levels;
    for (size_t at = 0; at < options.size(); ++at) {
        const RecordView& option = options[at];
        read_menu_option(option, used[at]);
        const size_t level = levels.reachable(level_marks_of(used[at]));
        levels.record(level, option[menu_option::id]);
        option.set(menu_option::ownr_id, levels.owner_at(level));
        if (level > 0 && options[at - 1][menu_option::id] == option[menu_option::ownr_id])
            options[at - 1].set(menu_option::type, MenuOptionType::submenu);
    }
}

} // namespace wyn::editor
