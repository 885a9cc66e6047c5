/*
 * Moves the panel library's current file between wyn.pan and the user's file, whose name lives in
 * session.user_file_name. Requests to open or create go through call_with_file. The functions that
 * change files share replace_user_file, which closes the old file, tries the new one and then
 * makes wyn.pan current again, whether or not the new one opened.
 */
#include "editor/session/panel_files.h"

#include "core/api/call_api_function.h"
#include "core/panel_file/open_files.h"
#include "editor/files/file_choosers.h"
#include "editor/files/panel_names.h"
#include "editor/help/messages.h"
#include "editor/session/editor_state.h"
#include "editor/tree/file_tree.h"
#include "editor/windows/main_window.h"
#include "wyn/records/file_def.h"

#include <utility>

namespace wyn::editor {
namespace {

constexpr std::string_view editor_panel_file_name = "wyn.pan";

ReturnCode call_with_file(Function code, std::string_view name, FileMode mode) {
    RecordBuffer file{file_def::layout};
    file.set(file_def::mode, mode);
    file.assign(file_def::name, name);
    return call_api_function(code, file);
}

bool create_or_complain(std::string_view name, std::string_view title) {
    if (call_with_file(Function::create_file, name, FileMode::write) == rc::ok) return true;
    show_editor_message("File cannot be created", title, MessageIcon::exclamation);
    return false;
}

bool open_or_create(std::string_view name) {
    // Codes other than not_found and cannot count as opened here, whereas return_to_panel_file
    // accepts ok alone. On not_found the chain stops at the first refusal, so nothing is created
    // after a declined question or a rejected extension.
    switch (call_with_file(Function::open_file, name, FileMode::write)) {
    case rc::not_found:
        return user_agrees("File does not exist - create it?", "Open file") && check_file_extension(name) &&
               create_or_complain(name, "Open file");
    case rc::cannot: show_editor_message("File cannot be opened", "Open file", MessageIcon::exclamation); return false;
    default: return true;
    }
}

bool create_new(std::string_view name) { return check_file_extension(name) && create_or_complain(name, "New file"); }

bool replace_user_file(std::string path, bool (*open)(std::string_view name)) {
    // path is a string of its own, so it stays intact even if the caller passed a view of
    // session.user_file_name, which is emptied here.
    close_user_panel_file();
    // The name under which the library keeps the file open.
    std::ranges::replace(path, '/', '\\');
    const bool opened = open(path);
    if (opened) session.user_file_name = path;
    // Also when the new file fails: the old one is closed by now, and the title must not name it.
    set_main_window_title();
    // The tree reads the file named in session.user_file_name, so that name has to be set first.
    if (opened) fill_file_tree();
    open_editor_panel_file();
    return opened;
}

} // namespace

bool open_editor_panel_file() {
    if (call_with_file(Function::open_file, editor_panel_file_name, FileMode::read) == rc::ok) return true;
    show_editor_message("Cannot open file", editor_panel_file_name, MessageIcon::stop);
    return false;
}

bool open_user_panel_file(FilePurpose purpose) {
    if (session.user_file_name.empty() && !choose_panel_file({.for_saving = purpose == FilePurpose::save_as}))
        return false;
    return open_or_create(session.user_file_name);
}

void close_user_panel_file() {
    // The name is taken out first, so it is forgotten even when the file turns out not to be open.
    const std::string name = std::exchange(session.user_file_name, {});
    forget_chosen_panel_row();
    if (name.empty() || !find_open_file(name)) return;
    // close_file is given no name, so the user's file has to be made current before it.
    call_with_file(Function::open_file, name, FileMode::write);
    call_api_function(Function::close_file);
}

bool change_user_panel_file(std::string_view path) { return replace_user_file(std::string{path}, open_or_create); }

bool change_to_new_panel_file(std::string_view path) { return replace_user_file(std::string{path}, create_new); }

bool return_to_panel_file(std::string_view path) {
    return replace_user_file(std::string{path}, [](std::string_view name) {
        return call_with_file(Function::open_file, name, FileMode::write) == rc::ok;
    });
}

bool record_exists(Name name) {
    const auto file = session.user_file_name.empty() ? nullptr : find_open_file(session.user_file_name);
    return file && file->length_of(name) != 0;
}

} // namespace wyn::editor
