#include "editor/files/panel_names.h"

#include "core/panel_file/open_files.h"
#include "core/panels/panel_image.h"
#include "core/text/text.h"
#include "editor/files/file_dialog_data.h"
#include "editor/help/messages.h"
#include "editor/session/panel_files.h"
#include "wyn/records/panel_def.h"

namespace wyn::editor {
namespace {

// As much of a record as reaches to the panel's description.
constexpr size_t panel_beginning_length = 300;

int chosen_panel_row = 0; // from 1

bool list_panels(RecordView rows) {
    const UserFileScope file;
    if (!file) return false;
    int row = 0;
    for (auto record = next_index_key({}, panel_beginning_length); record && row < open_panel_dialog::row_count;
         record = next_index_key(record->key, panel_beginning_length)) {
        const int header_words = RecordView::plain(record->beginning)[image_header::word_count];
        if (header_words < 0 || record->key.text().starts_with("$tbar")) continue;
        const RecordView panel = RecordView::within(slice(Bytes{record->beginning}, image_header::size(header_words)));
        rows.set(open_panel_dialog::row_name(row), record->key.text());
        rows.set(open_panel_dialog::row_description(row++), trimmed(panel[panel_def::description]));
    }
    return true;
}

bool is_cobol_name(Name name) {
    return std::ranges::all_of(trimmed(name.text()), [](char c) {
        return is_digit(c) || c == '-' || (to_upper_ascii(c) >= 'A' && to_upper_ascii(c) <= 'Z');
    });
}

constexpr std::string_view naming_title = "New panel";

bool user_keeps_name(Name name) {
    return (is_cobol_name(name) ||
            user_goes_on_despite("Invalid COBOL name may cause generator problems", naming_title)) &&
           user_lets_replace(name);
}

} // namespace

std::optional<Name> choose_panel_dialog() {
    Dialog dialog{open_panel_dialog::panel, open_panel_dialog::length};
    if (!list_panels(dialog.data())) return std::nullopt;
    if (chosen_panel_row != 0) {
        dialog.record().set(converse_data::next_fld_id, open_panel_dialog::row_name_id);
        dialog.record().set(converse_data::next_occurs, chosen_panel_row);
    }
    if (dialog.converse() != key::enter) return std::nullopt;

    const int row = dialog.record()[converse_data::last_occurs];
    if (row == 0) return Name{dialog.data()[open_panel_dialog::typed_name]};
    chosen_panel_row = row;
    return Name{dialog.data()[open_panel_dialog::row_name(row - 1)]};
}

void forget_chosen_panel_row() { chosen_panel_row = 0; }

bool user_lets_replace(Name record) {
    return !record_exists(record) || user_goes_on_despite("Panel already exists", naming_title);
}

std::optional<Name> ask_new_panel_name() {
    Dialog dialog{new_name_dialog::panel, new_name_dialog::name.length};
    for (KeyCode key = dialog.converse(); key != key::escape; key = dialog.converse()) {
        const Name name{dialog.data()[new_name_dialog::name]};
        if (key == key::enter && name.given() && user_keeps_name(name)) return name;
        dialog.record().set(converse_data::next_fld_id, new_name_dialog::name_id);
    }
    return std::nullopt;
}

} // namespace wyn::editor
