// The dialogs for panel names, files and hosted controls.
#include "editor/files/file_dialog_data.h"
#include "editor/panel_source/editor_panels.h"
#include "wyn/records/value_tables.h"

namespace wyn::client {
namespace {

void add_open_panel_dialog() {
    namespace items = editor::open_panel_dialog;
    DialogPanel dialog{items::panel, "Open panel", 162, 44};
    dialog.entry_row("~Name:", items::typed_name).size(44);
    dialog.list_rows(
        {{"PANEL", "Panel", items::row_name(0), 44}, {"ABOUT", "Description", items::row_description(0), 96}},
        items::row_count, 12);
    dialog.field("PANEL").with(field_def::output, Protection::protect).with(field_def::cur_colr, colr::highlight);
    dialog.field("ABOUT").display_only();
    dialog.finish();
}

void add_new_name_dialog() {
    DialogPanel dialog{editor::new_name_dialog::panel, "Name the panel", 120, 40};
    dialog.entry_row("~Panel name:", editor::new_name_dialog::name).with(field_def::letter_case, LetterCase::none);
    dialog.finish();
}

FieldBuilder& reporting(FieldBuilder& field) {
    return field.with(field_def::prog_ctrl, ProgramControl::on_exit_or_select)
        .with(field_def::letter_case, LetterCase::none);
}

// A list that the library fills, by the keyword in its initial value.
FieldBuilder& keyword_list(DialogPanel& dialog, std::string_view keyword, Text item) {
    FieldBuilder& list = dialog.add_field(ControlKind::list_box, keyword).initial(keyword).length(item.length);
    return bind(list, item).with(field_def::item_len, item.length).with(field_def::bor_type, Border::standard);
}

struct FileList {
    std::string_view heading;
    std::string_view keyword;
    Text item;
};

void add_file_dialog(Name name, std::string_view title, const std::vector<FileList>& lists) {
    namespace items = editor::file_list_dialog;
    DialogPanel dialog{name, title, 200, 36};
    reporting(dialog.entry_row("~Name:", items::name).size(60));
    reporting(dialog.entry_row("~Folder:", items::directory));

    constexpr int height = 40;
    const int heading_row = dialog.skip(look::choice_height);
    const int row = dialog.skip(height + 1);
    const int step = (dialog.right() - dialog.left() + look::button_gap) / static_cast<int>(lists.size());
    for (int col = dialog.left(); const FileList& list : lists) {
        dialog.label(list.heading).at(heading_row, col);
        reporting(keyword_list(dialog, list.keyword, list.item)).at(row, col).size(step - look::button_gap, height);
        col += step;
    }
    dialog.finish();
}

void add_control_list_dialog() {
    constexpr int height = 50;
    DialogPanel dialog{editor::control_list_dialog::panel, "Choose a control", 260};
    keyword_list(dialog, "OCXLIST", editor::control_list_dialog::entry)
        .at(dialog.skip(height + 1), dialog.left())
        .size(dialog.right() - dialog.left(), height);
    dialog.finish();
}

} // namespace

void add_file_panels() {
    namespace items = editor::file_list_dialog;
    add_open_panel_dialog();
    add_new_name_dialog();
    add_file_dialog(items::open_panel, "Open file",
                    {{"Files", "FILELIST", items::path}, {"Folders", "DIRLIST", items::listed_directory}});
    add_file_dialog(items::new_panel, "New file", {{"Folders", "DIRLIST", items::path}});
    add_control_list_dialog();
}

} // namespace wyn::client
