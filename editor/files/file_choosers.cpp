#include "editor/files/file_choosers.h"

#include "core/api/call_api_function.h"
#include "core/configuration/options.h"
#include "core/files/environment.h"
#include "core/files/search_path.h"
#include "core/text/text.h"
#include "editor/files/file_list_dialogs.h"
#include "editor/help/messages.h"
#include "editor/session/editor_state.h"
#include "editor/session/panel_files.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/file_def.h"

namespace wyn::editor {
namespace {

constexpr size_t longest_path = 260;

// From then on the common dialog opens where the user left it.
bool file_was_chosen = false;

RecordBuffer file_query(FileMode mode, const std::string& pattern, bool keep_directory) {
    RecordBuffer query{file_def::layout};
    query.resize(file_def::name, longest_path);
    query.set(file_def::mode, mode);
    query.set(file_def::name, pattern);
    query.set(file_def::keep_directory, keep_directory);
    if (file_was_chosen) return query;

    query.set(file_def::start_in_current_directory, true);
    if (const std::optional<std::string> shared = read_environment("PUBLIC")) {
        const std::string start = *shared + "\\Vantor\\" + pattern;
        if (start.size() > longest_path) return query;
        query.set(file_def::name, start);
        query.set(file_def::name_is_initial_file, true);
    }
    return query;
}

// Nothing when there are no common dialogs.
std::optional<bool> choose_in_common_dialog(FileMode mode, const std::string& pattern, bool keep_directory,
                                            const PathTaker& take) {
    for (;;) {
        const RecordBuffer query = file_query(mode, pattern, keep_directory);
        if (call_api_function(Function::query_file, query) != rc::ok) return std::nullopt;
        const std::string_view path = trimmed(query[file_def::name]);
        if (path.empty()) return false;
        file_was_chosen = true;
        if (take(path)) return true;
    }
}

bool choose_file(std::string_view extension, ChooserOptions options, const PathTaker& take) {
    if (extension == "pan" && has_ibm_flag(ibm_flag::compatibility_mode)) extension = "tb";
    const std::string pattern = "*." + std::string{extension};
    poll_input_release();
    const FileMode mode = options.for_saving ? FileMode::query_save_as : FileMode::unset;
    const std::optional<bool> chosen = choose_in_common_dialog(mode, pattern, options.keep_directory, take);
    return chosen ? *chosen : choose_from_file_list(pattern, take);
}

// A try that failed has closed the user's file by now. When the user then gives up, the file that was open before
// is the user's again.
bool or_former_file(bool chosen, const std::string& former) {
    if (!chosen && !former.empty() && session.user_file_name.empty()) return_to_panel_file(former);
    return chosen;
}

bool create_new_panel_file(std::string_view path) {
    if (!find_file_on_path(path)) return change_to_new_panel_file(path);
    return user_goes_on_despite("File already exists", "New file") && change_user_panel_file(path);
}

} // namespace

std::optional<std::string> choose_file_of_type(std::string_view extension, ChooserOptions options) {
    std::optional<std::string> chosen;
    choose_file(extension, options, [&](std::string_view path) {
        chosen = path;
        return true;
    });
    return chosen;
}

bool choose_panel_file(ChooserOptions options) {
    const std::string former = session.user_file_name;
    return or_former_file(choose_file("pan", options, change_user_panel_file), former);
}

bool new_file_dialog() {
    const std::string former = session.user_file_name;
    poll_input_release();
    const std::optional<bool> chosen =
        choose_in_common_dialog(FileMode::query_new, "*.pan", false, create_new_panel_file);
    return or_former_file(chosen ? *chosen : name_file_in_directory_list(create_new_panel_file), former);
}

// Any point before the last character will do, also one in a directory's name.
bool check_file_extension(std::string_view name) {
    const std::string_view path = trimmed(name.substr(0, longest_path));
    const size_t dot = path.find('.');
    return (dot != path.npos && dot + 1 < path.size()) ||
           user_goes_on_despite("File name with no extension may cause problems", "New file");
}

} // namespace wyn::editor
