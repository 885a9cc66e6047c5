// The two panel files of a session. The editor's own is current, except while the user's is being worked on.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

// Makes wyn.pan current; tells the user when it cannot.
bool open_editor_panel_file();

// How the file chooser is titled, should no file be open yet.
enum class FilePurpose { open, save_as };
// Makes the user's file current, having it chosen or created first if need be.
bool open_user_panel_file(FilePurpose purpose = FilePurpose::open);

// The user's file is current while this lives, and the editor's own afterwards.
class UserFileScope {
public:
    explicit UserFileScope(FilePurpose purpose = FilePurpose::open) : is_open_{open_user_panel_file(purpose)} {}
    ~UserFileScope() { open_editor_panel_file(); }
    UserFileScope(const UserFileScope&) = delete;
    UserFileScope& operator=(const UserFileScope&) = delete;

    explicit operator bool() const { return is_open_; }

private:
    bool is_open_;
};

// Looks in the user's file alone.
bool record_exists(Name name);

// Closes the user's file, if there is one, and forgets its name.
void close_user_panel_file();
// Makes this the user's file in place of the present one, and shows it in the title and the tree.
bool change_user_panel_file(std::string_view path);
// The same for a file that does not exist yet.
bool change_to_new_panel_file(std::string_view path);
// The same for the file that was the user's before, without asking anything should it be gone.
bool return_to_panel_file(std::string_view path);

} // namespace wyn::editor
