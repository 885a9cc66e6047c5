#include "editor/files/file_list_dialogs.h"

#include "core/files/environment.h"
#include "core/text/text.h"
#include "editor/files/file_dialog_data.h"

#include <utility>

namespace wyn::editor {
namespace {

// The one that was shown last.
std::string remembered_directory;

std::string with_backslash(std::string_view directory) {
    return std::string{directory} + (directory.empty() || directory.ends_with('\\') ? "" : "\\");
}

std::string_view file_part(std::string_view path) { return path.substr(path.rfind('\\') + 1); }

bool is_plain_name(std::string_view name) { return !name.empty() && name.find_first_of("*?") == name.npos; }

class FileListDialog {
public:
    explicit FileListDialog(Name panel) : dialog_{panel, file_list_dialog::length} {
        show_directory(remembered_directory.empty() ? get_working_directory() : remembered_directory);
    }

    KeyCode converse() { return dialog_.converse(); }
    int tab_left() const { return dialog_.record()[converse_data::last_tab_num]; }

    std::string text(Text item) const { return std::string{trimmed(dialog_.data()[item])}; }
    void set(Text item, std::string_view value) const { dialog_.data().set(item, value); }

    // True when that is another one than before.
    bool show_directory(std::string_view name) {
        const std::string directory = with_backslash(name);
        for (const Text item :
             {file_list_dialog::directory, file_list_dialog::path, file_list_dialog::listed_directory})
            set(item, directory);
        return std::exchange(remembered_directory, directory) != directory;
    }

private:
    Dialog dialog_;
};

} // namespace

bool choose_from_file_list(std::string_view pattern, const PathTaker& take) {
    namespace items = file_list_dialog;
    FileListDialog dialog{items::open_panel};
    std::string name{pattern};
    dialog.set(items::name, name);
    dialog.set(items::path, remembered_directory + name);

    for (KeyCode key = dialog.converse(); key != key::escape; key = dialog.converse()) {
        bool moved = false;
        switch (dialog.tab_left()) {
        case items::name_tab: name = dialog.text(items::name); break;
        case items::directory_tab: moved = dialog.show_directory(dialog.text(items::directory)); break;
        case items::first_list_tab: dialog.set(items::name, name = file_part(dialog.text(items::path))); break;
        // A name typed before is looked for in the folder picked there.
        case items::second_list_tab: dialog.show_directory(dialog.text(items::listed_directory)); break;
        default: continue;
        }
        dialog.set(items::path, remembered_directory + name);
        if (key == key::enter && !moved && is_plain_name(name) && take(remembered_directory + name)) return true;
    }
    return false;
}

bool name_file_in_directory_list(const PathTaker& take) {
    namespace items = file_list_dialog;
    FileListDialog dialog{items::new_panel};
    for (KeyCode key = dialog.converse(); key != key::escape; key = dialog.converse()) {
        if (dialog.tab_left() < items::name_tab || dialog.tab_left() > items::first_list_tab) continue;
        // A folder picked in the list takes the name at once; one typed is shown first.
        const bool moved = dialog.tab_left() == items::first_list_tab
                               ? (dialog.show_directory(dialog.text(items::path)), false)
                               : dialog.show_directory(dialog.text(items::directory));
        const std::string name = dialog.text(items::name);
        if (key == key::enter && !moved && !name.empty() && take(remembered_directory + name)) return true;
    }
    return false;
}

} // namespace wyn::editor
