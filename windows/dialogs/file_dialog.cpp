#include "windows/dialogs/file_dialog.h"

#include "core/files/environment.h"
#include "core/text/text.h"
#include "windows/dialogs/message_box.h"
#include "wyn/records/file_def.h"

#include <commdlg.h>
#include <shlobj.h>

#include <array>
#include <memory>
#include <optional>

namespace wyn {
namespace {

using Answer = std::optional<std::string>;

// Room for any answer that FI-NAME could take.
constexpr size_t answer_room = INT16_MAX;

struct Question {
    std::string file_part;
    std::optional<std::string> title; // none: the dialog's own; a blank one is shown as it is
};

Question question_of(RecordView file) {
    const std::string_view name = file[file_def::name];
    const auto text = [](std::string_view part) { return std::string{up_to_nul(trimmed(part))}; };
    switch (file[file_def::mode]) {
    case FileMode::query_folder:
    case FileMode::query_save:
    case FileMode::query_titled: return {text(name.substr(0, name.size() / 2)), text(name.substr(name.size() / 2))};
    case FileMode::query_new: return {text(name), "New"};
    case FileMode::query_save_as: return {text(name), "Save As"};
    default: return {text(name), std::nullopt};
    }
}

std::string filter_list(const std::string& pattern) {
    const auto filter = [](const std::string& label, const std::string& files) {
        return label + " (" + files + ')' + '\0' + files + '\0';
    };
    return (pattern.empty() ? "" : filter("Select files", pattern)) + filter("All files", "*.*");
}

std::string initial_name(RecordView file, const std::string& file_part) {
    if (file[file_def::name_is_initial_file]) return file_part;
    if (!file[file_def::start_in_current_directory]) return {};
    const std::string directory = get_working_directory();
    return directory + (directory.ends_with('\\') ? "" : "\\") + (file_part.empty() ? "*.*" : file_part);
}

std::string short_form(const std::string& path) {
    std::string shortened(GetShortPathNameA(path.c_str(), nullptr, 0), '\0');
    shortened.resize(GetShortPathNameA(path.c_str(), shortened.data(), static_cast<DWORD>(shortened.size())));
    return shortened.empty() ? path : shortened;
}

Answer choose_files(RecordView file, const Question& question) {
    const bool several = file[file_def::several_files];
    const std::string filters = filter_list(file[file_def::name_is_initial_file] ? "" : question.file_part);
    std::string names = initial_name(file, question.file_part);
    names.resize(names.size() + answer_room, '\0');

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = foreground_window_of_thread();
    dialog.lpstrFilter = filters.c_str();
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size() - 1);
    dialog.lpstrTitle = question.title ? question.title->c_str() : nullptr;
    dialog.Flags =
        (file[file_def::keep_directory] ? OFN_NOCHANGEDIR : 0) | (several ? OFN_ALLOWMULTISELECT | OFN_EXPLORER : 0);
    const bool saving = file[file_def::mode] == FileMode::query_save;
    if (!(saving ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog))) return std::nullopt;

    // Several names follow their directory; one name is a whole path, with the rest of the initial name behind it.
    const std::string first{up_to_nul(names)};
    const std::string end_of_list(2, '\0');
    if (several && dialog.nFileOffset > first.size()) return names.substr(0, names.find(end_of_list)) + end_of_list;
    return (file[file_def::short_path] ? short_form(first) : first) + (several ? end_of_list : "");
}

int CALLBACK select_initial_folder(HWND dialog, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED) SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, folder);
    return 0;
}

Answer choose_folder(RecordView file, const Question& question) {
    BROWSEINFOA dialog{};
    dialog.hwndOwner = foreground_window_of_thread();
    dialog.lpszTitle = question.title->c_str();
    dialog.ulFlags = BIF_RETURNONLYFSDIRS;
    if (file[file_def::name_is_initial_file] && !question.file_part.empty()) {
        dialog.lpfn = select_initial_folder;
        dialog.lParam = reinterpret_cast<LPARAM>(question.file_part.c_str());
    }
    const std::unique_ptr<ITEMIDLIST, decltype(&CoTaskMemFree)> folder{SHBrowseForFolderA(&dialog), CoTaskMemFree};
    std::array<char, MAX_PATH> path{};
    if (!folder || !SHGetPathFromIDListA(folder.get(), path.data())) return std::nullopt;
    return path.data();
}

} // namespace

void run_file_dialog(RecordView file) {
    const bool folder = file[file_def::mode] == FileMode::query_folder;
    const Answer answer = (folder ? choose_folder : choose_files)(file, question_of(file));
    const Bytes name = file.bytes(file_def::name);
    // A path that was cut would name another file.
    if (!answer || answer->size() > name.size()) fill_bytes(name, 0);
    else copy_padded(name, *answer, !folder && file[file_def::several_files] ? '\0' : ' ');
}

} // namespace wyn
