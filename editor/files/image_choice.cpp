#include "editor/files/image_choice.h"

#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/text/text.h"
#include "editor/files/file_choosers.h"
#include "editor/files/file_dialog_data.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor {
namespace {

std::string_view extension_for(FieldType kind) {
    switch (kind) {
    case FieldType::audio_play:
    case FieldType::audio_hold: return "wav";
    case FieldType::video_play:
    case FieldType::video_hold: return "avi";
    default: return "bmp";
    }
}

std::optional<std::string> choose_media_file(FieldType kind) {
    const std::optional<std::string> path = choose_file_of_type(extension_for(kind));
    if (!path) return std::nullopt;
    const size_t name_start = path->rfind('\\') + 1;
    if (name_start > 0) check_directory_on_path(path->substr(0, name_start - 1));
    return path->substr(name_start);
}

// The choice takes the place of as many items as it has, from the second on.
std::string with_choice(std::string list, const std::string& choice) {
    if (list.find(',') == list.npos) list = ",";
    const size_t start = list.find(',') + 1;
    size_t end = list.find(',', start);
    if (choice.find(',') != choice.npos && end != list.npos) end = list.find(',', end + 1);
    return list.replace(start, end - start, choice);
}

} // namespace

void choose_image_file() {
    if (session.current_item <= 0) return;
    fetch_current_item();
    if (session.field[field_def::ctrl_type] != ControlKind::image) return;
    const FieldType kind = session.field[field_def::type];
    const std::optional<std::string> choice =
        kind == FieldType::hosted_control ? choose_hosted_control() : choose_media_file(kind);
    if (!choice) return;

    activate_edit_window();
    apply_quick_edit(with_choice(image_list_text(), *choice));
    refresh_property_list();
}

std::optional<std::string> choose_hosted_control() {
    Dialog dialog{control_list_dialog::panel, control_list_dialog::entry.length};
    if (dialog.converse() != key::enter) return std::nullopt;
    const std::string entry{trimmed(dialog.data()[control_list_dialog::entry])};
    if (entry.empty()) return std::nullopt;
    return entry.substr(entry.find_last_of("\\:") + 1) + ',' + entry.substr(0, entry.find(" -"));
}

void check_directory_on_path(std::string_view directory) {
    const auto begins_alike = [&](std::string_view listed) {
        return std::ranges::equal(slice(listed, 0, directory.size()), directory, {}, to_upper_ascii, to_upper_ascii);
    };
    if (std::ranges::any_of(search_path_names(config_value("?DIR").value_or(""), ""), begins_alike)) return;
    show_editor_message("Directory not found in search path - please check configuration", directory,
                        MessageIcon::information);
}

} // namespace wyn::editor
