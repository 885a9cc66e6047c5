#include "fields/input/list_input.h"

#include "controls/field_controls/button_control.h"
#include "controls/field_controls/list_selection.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/text/text.h"
#include "fields/input/active_edit.h"
#include "fields/input/field_input.h"
#include "fields/records/field_items.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "fields/records/selection_state.h"
#include "windows/events/focus.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"

#include <windows.h>

namespace wyn {
namespace {

// The path that a file or folder list was filled from. The item holds all of it, however short the entries are.
std::string listed_path() {
    const FieldItem* item = find_field_item(ItemKind::value, any_list_entry);
    if (item == nullptr) return {};
    return std::string{trimmed(item->value)};
}

// Up to the last backslash, which stays.
std::string folder_of(std::string_view path) { return std::string{path.substr(0, path.rfind('\\') + 1)}; }

std::string full_path(const std::string& path) {
    std::string full(GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    full.resize(std::min<size_t>(GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr),
                                 full.size()));
    return full;
}

// The text of a root or of a short relative path does not say what lies above it.
std::string parent_folder(const std::string& folder) {
    constexpr size_t drive_length = 2;
    const std::string parent = folder_of(std::string_view{folder}.substr(0, folder.size() - 1));
    return parent.size() > drive_length ? parent : full_path(folder + "..");
}

std::string chosen_folder(const ListItem& item) {
    std::string folder = item.text;
    if (!item.is_drive) folder = item.text == ".." ? parent_folder(listed_path()) : listed_path() + item.text;
    return folder.ends_with('\\') ? folder : folder + '\\';
}

void store_list_choice(ListKind kind) {
    ListItem item = read_list_selection(kind);
    item.text = trimmed(item.text);
    if (kind == ListKind::files) item.text = folder_of(listed_path()) + item.text;
    if (kind == ListKind::folders) item.text = chosen_folder(item);
    copy_padded(field_data_address(), item.text);
}

void store_chosen_item() {
    if (const int previous = is_item_selected()) set_item_selected(false, previous);
    const std::string text =
        padded(read_list_selection(ListKind::items).text, as_size(current.field[field_def::item_len]));
    copy_bytes(field_data_address(), as_bytes(text));
    if (const int entry = find_list_entry(text)) set_item_selected(true, entry);
}

} // namespace

KeyAction input_list_box() {
    ActiveEdit edit;
    focus_current_control();
    const ListKind kind = list_kind_of(field_initial_text());

    KeyAction action;
    while (!action.ends_field()) {
        action = read_key_action();
        if (!action.is(Action::select) && converse_record[converse_data::key] != key::enter) continue;
        edit.changed = true;
        if (kind == ListKind::items) store_chosen_item();
        else store_list_choice(kind);
    }
    action = finish_field_exit(action, edit.changed);
    refresh_choice_control();
    return action;
}

} // namespace wyn
