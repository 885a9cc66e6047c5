/*
 * Takes the records out of a chosen copy file and writes them into the user's panel file, asking
 * for that file when none is open. Each step runs only if the one before it gave something to work
 * on, and the file tree is filled anew once a record has been written.
 */
#include "generator/import/import_copy_file.h"

#include "core/files/search_path.h"
#include "core/panel_file/open_files.h"
#include "core/text/text.h"
#include "editor/files/file_choosers.h"
#include "editor/help/messages.h"
#include "editor/session/editor_state.h"
#include "editor/session/panel_files.h"
#include "editor/tree/file_tree.h"
#include "generator/import/copy_file_records.h"

namespace wyn::generator {
namespace {

constexpr std::string_view import_title = "Import copy file";

// An empty list stands for a cancelled choice, a file that did not open and a file without usable
// records alike. The message for the second is shown here, so the caller need not tell them apart.
std::vector<CarriedRecord> records_of_chosen_file() {
    const std::optional<std::string> chosen = editor::choose_file_of_type("cpy");
    if (!chosen) return {};
    const std::string_view name = trimmed(*chosen);
    const File file = open_file_on_path(name);
    if (file) return records_in_copy_file(file.read_rest());
    editor::show_editor_message("File cannot be opened", name, MessageIcon::stop);
    return {};
}

bool has_or_chooses_panel_file() {
    if (!editor::session.user_file_name.empty()) return true;
    editor::show_editor_message("Please open or create a panel file for the imported panel(s)", import_title,
                                MessageIcon::stop);
    return editor::choose_panel_file();
}

// The bytes go into the file as they are. By way of a window a panel would lose its position, and the editor's
// working copy of a namesake would be written in its place.
bool write_into_user_file(const std::vector<CarriedRecord>& records) {
    // The user's file is in use only as long as this scope lives, so the writing and the reopening
    // both have to happen inside it.
    const editor::UserFileScope user_file;
    if (!user_file) return false;
    bool any_written = false;
    // A record that fails does not stop the others; one success out of three is enough for true.
    for (const CarriedRecord& record : records)
        if (write_record(record.name, record.bytes) == rc::ok) any_written = true;
    reopen_file();
    return any_written;
}

} // namespace

bool import_copy_file() {
    const std::vector<CarriedRecord> records = records_of_chosen_file();
    // The order matters: the user is asked for a panel file only when there are records to put
    // into it.
    if (records.empty() || !has_or_chooses_panel_file() || !write_into_user_file(records)) return false;
    editor::fill_file_tree();
    editor::show_editor_message("Copy file imported - remember to regenerate when you have made your changes",
                                import_title, MessageIcon::information);
    return true;
}

} // namespace wyn::generator
