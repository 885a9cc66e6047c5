// List boxes: those with items of their own, and those that the library fills.
#include "controls/field_controls/list_control.h"
#include "controls/field_controls/list_selection.h"
#include "core/files/environment.h"
#include "core/files/search_path.h"
#include "core/memory/long_values.h"
#include "core/text/measure_text.h"
#include "core/text/text.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "fields/records/program_selection.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

constexpr size_t text_list_name_start = std::string_view{"TEXTLIST="}.size();
constexpr size_t text_list_line_limit = 511;

size_t item_length() { return std::max<size_t>(as_size(current.field[field_def::item_len]), 1); }

bool is_given(Bytes value) { return !value.empty() && value.front() != 0; }

void show_items(std::string_view list) {
    const int before = is_item_selected();
    const int now =
        selected_list_entry(static_cast<int>(as_size(current.field[field_def::max_len]) / item_length()), before);
    if (now != before) {
        set_item_selected(false, before);
        if (now != 0) set_item_selected(true, now);
    }
    if (now != before || !is_field_shown()) select_list_item(list, now);
}

// The entries of a long list are known to the control alone.
void sync_list_with_program_value() {
    const Bytes value = slice(field_data_address(), 0, item_length());
    if (is_given(value)) select_list_item(padded(as_text(value), item_length()), 1);
    else if (!value.empty()) copy_padded(value, read_list_selection(ListKind::items).text);
}

void load_text_list(std::string_view initial) {
    const File file = open_file_searched(slice(initial, text_list_name_start), {.shared = true});
    if (!file) return;
    fill_font_list({});
    const std::string text = file.read_rest();
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest = slice(rest, line.size() + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A longer line goes on in the items after it.
        do {
            add_list_item(line.substr(0, text_list_line_limit));
            line = slice(line, text_list_line_limit);
        } while (!line.empty());
    }
}

std::string with_backslash(std::string path) {
    if (!path.ends_with('\\')) path += '\\';
    return path;
}

std::string folder_path(std::string path, Bytes value) {
    path.resize(printable_extent(path).size());
    if (!path.ends_with("\\\\")) return with_backslash(std::move(path));
    path.pop_back();
    value[path.size()] = ' ';
    return path;
}

// The folder of a file name; a pattern stays whole.
std::string file_pattern(const std::string& path) {
    const size_t last = path.find_last_of("\\*?");
    if (last == std::string::npos) return {};
    return path[last] == '\\' ? path.substr(0, last + 1) : std::string{trimmed(path)};
}

std::string listed_path() {
    const FieldItem* listed = find_field_item(ItemKind::value, any_list_entry);
    return listed != nullptr ? std::string{trimmed(listed->value)} : std::string{};
}

std::string path_to_list(ListKind kind) {
    const Bytes value = field_data_address();
    if (!is_given(value)) {
        std::string path = with_backslash(get_working_directory());
        copy_padded(value, path);
        return path;
    }
    std::string path{as_text(value)};
    std::ranges::replace(path, '/', '\\');
    // A value too short for the path listed holds only its beginning, which names another folder or none.
    if (std::string listed = listed_path(); listed.size() > path.size() && listed.starts_with(path)) return listed;
    return kind == ListKind::folders ? folder_path(std::move(path), value) : file_pattern(path);
}

// The item keeps the whole path, even one that is longer than the list's entries.
void show_directory(ListKind kind) {
    const std::string path = path_to_list(kind);
    if (is_field_shown() && listed_path() == path) return;
    fill_file_list(path, kind);
    add_field_item(ItemKind::value, any_list_entry).value =
        padded(path, std::max(path.size(), as_size(field_item_size())));
}

void show_file_list(ListKind kind, std::string_view initial) {
    if (kind == ListKind::files || kind == ListKind::folders) return show_directory(kind);
    if (kind == ListKind::text_lines && !is_field_shown()) load_text_list(initial);
    const Bytes value = field_data_address();
    if (!is_given(value)) return;
    if (kind == ListKind::text_lines) select_list_item(padded(as_text(value), item_length()), 1);
    else if (kind == ListKind::drives) select_list_string(format_drive_item(trimmed(as_text(value))));
    else select_list_string(trimmed(as_text(value)));
}

} // namespace

void show_list_box(std::string_view list) {
    if (is_full_display() || !is_field_shown()) draw_3d_frame();
    const std::string initial = field_initial_text();
    if (const ListKind kind = list_kind_of(initial); kind != ListKind::items) show_file_list(kind, initial);
    else if (is_long_value(initial)) sync_list_with_program_value();
    else show_items(list);
    finish_control_display(apply_output_state());
}

} // namespace wyn
