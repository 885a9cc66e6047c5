// The menu list and the toolbar list: "none", "a new one", and then the records of the user's file.
#include "core/api/call_api_function.h"
#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/help/messages.h"
#include "editor/lists/list_window.h"
#include "editor/lists/resource_lists.h"
#include "editor/menus/menu_editor.h"
#include "editor/properties/property_list.h"
#include "editor/session/editor_state.h"
#include "editor/toolbars/toolbar_editor.h"
#include "editor/tree/file_contents.h"

namespace wyn::editor {
namespace {

struct NamedResource {
    RecordKind kind;
    std::string_view none_text;
    std::string_view new_text;
    Name unsaved; // the name of one that is not in the file yet
    // Counts the two fixed rows and the unsaved one too: with 200, at most 198 records of the file
    // are listed, or 197 when the unsaved name has a row.
    int most_rows;
};

constexpr NamedResource menu_resource{RecordKind::menu, "No menu", "New menu", unnamed_menu,
                                      value_panel::resource_rows};
constexpr NamedResource toolbar_resource{RecordKind::toolbar, "No toolbar", "New toolbar", unnamed_toolbar, 200};

constexpr Name no_resource{""};

// A ListWindow whose rows are two fixed texts followed by names, so that the row number alone
// tells what the cursor is on. The rows are read once, in the constructor, and a deletion
// therefore has to end the list.
class NamedList : public ListWindow {
public:
    NamedList(const EditedRow& edited, const NamedResource& resource)
        : ListWindow{edited}, unsaved_{resource.unsaved}, rows_{std::string{resource.none_text},
                                                                std::string{resource.new_text}} {
        const Name present{property_value(edited.row)};
        // The user's file does not hold this one yet, so it gets a row of its own; without it the
        // cursor could not start on the panel's present resource.
        if (present == unsaved_) rows_.emplace_back(present.text());
        for (const RecordSummary& record : user_file_records(resource.kind))
            if (std::ssize(rows_) < resource.most_rows) rows_.emplace_back(record.name.text());
        // The search skips the fixed rows, so that a resource named like one of their texts is not
        // taken for it. A name that is not found puts the cursor on the "none" row.
        const auto found = std::find(rows_.begin() + first_named_row, rows_.end(), present.text());
        initial_row_ = found != rows_.end() ? static_cast<int>(found - rows_.begin()) : none_row;
        fill(rows_, initial_row_);
    }

    // About the row of the cursor.
    bool on_none() const { return row() == none_row; }
    bool on_new() const { return row() == new_row; }
    bool on_initial() const { return row() == initial_row_; }
    // The row of the resource that the panel has now. The initial row is either the "none" row or
    // a named one, so this is false on the "new" row.
    bool on_present() const { return on_initial() && !on_none(); }
    // Only these rows stand for a record that can be deleted from the file.
    bool on_stored() const { return row() >= first_named_row && name() != unsaved_; }
    Name name() const { return on_none() ? no_resource : on_new() ? unsaved_ : Name{rows_[row()]}; }

private:
    static constexpr int none_row = 0, new_row = 1, first_named_row = 2;

    Name unsaved_;
    std::vector<std::string> rows_;
    int initial_row_ = none_row;
};

bool confirm_shared_delete() {
    return user_agrees("Are you sure?  This action may effect other panels!", "Delete",
                       MessageButtons::yes_no_default_no);
}

// Answers the property's new value: the panel loses what was its own.
std::optional<Name> delete_listed_record(const NamedList& list) {
    // The file has to stay open for the deletion, which the scope sees to until the function
    // returns.
    const UserFileScope file;
    if (!file || call_api_function(Function::delete_record, list.name()) != rc::ok) return std::nullopt;
    // Deleting another record than the panel's own leaves the property alone, as a failure does.
    // In each case the caller ends the list.
    return list.on_present() ? std::optional{no_resource} : std::nullopt;
}

enum class MenuSource { new_menu, panels_own, file };

// True when the user accepted the menu, which is then the panel's. Otherwise the panel has what it had.
bool run_menu_editor_from_list(MenuSource source, Name name) {
    // Copied before anything below overwrites them, so that Escape can put all three back.
    const RecordBuffer former_menu = session.menu;
    const Name former_name = session.panel[panel_def::menu_name];
    const int former_rows = session.panel[panel_def::menu_rows];
    if (source == MenuSource::file) {
        // The inner block ends the file scope before the editor starts to wait for the user.
        const UserFileScope file;
        read_panel_menu(name);
    }
    activate_edit_window();
    // Zero rows make open_menu_editor give the panel a new, empty menu. Any other value makes it
    // edit `session.menu` as it stands, be it the panel's own or the one just read.
    session.panel.set(panel_def::menu_rows, source == MenuSource::new_menu ? 0 : window_def::has_menu);
    if (open_menu_editor(MenuEditorCaller::menu_list) == key::enter) return true;

    session.menu = former_menu;
    session.panel.set(panel_def::menu_name, former_name);
    session.panel.set(panel_def::menu_rows, former_rows);
    // The panel definition is written back as well as the buffer, because the editor has already
    // written a new menu's name and rows into the panel.
    set_edit_panel_def();
    return false;
}

// These two answer the property's new value; none when it is to stay as it is.
std::optional<Name> converse_menu_list(const EditedRow& edited) {
    NamedList list{edited, menu_resource};
    for (;;) {
        std::optional<PopupOption> option;
        bool from_popup = false;
        switch (list.input()) {
        case ListWindow::Request::leave: return std::nullopt;
        case ListWindow::Request::choose:
            // Choosing "none" where there was none before changes nothing, so no value is
            // reported.
            if (list.on_none()) return list.on_initial() ? std::nullopt : std::optional{no_resource};
            // Enter on a named row opens the menu in the editor first, also when it comes from the
            // file; it becomes the panel's only if the user accepts it there.
            option = list.on_new() ? PopupOption::create : PopupOption::change;
            break;
        case ListWindow::Request::popup:
            option = list.show_list_popup_menu({.change = list.on_present(), .remove = list.on_stored()});
            // Only the panel's own menu is changed from here, however the choice was made.
            if (option == PopupOption::change && !list.on_present()) continue;
            from_popup = true;
            break;
        }
        if (!option) return std::nullopt;
        if (option == PopupOption::remove && confirm_shared_delete()) return delete_listed_record(list);
        // No option, a preview and a declined deletion all go back to the list.
        if (option != PopupOption::create && option != PopupOption::change) continue;

        const MenuSource source = option == PopupOption::create ? MenuSource::new_menu
                                  : list.on_present()           ? MenuSource::panels_own
                                                                : MenuSource::file;
        // A menu made or changed from the popup ends the list, which writes nothing: the menu editor has given a
        // new menu its working name itself.
        if (run_menu_editor_from_list(source, list.name()))
            return from_popup ? std::nullopt : std::optional{unnamed_menu};
    }
}

std::optional<Name> converse_toolbar_list(const EditedRow& edited) {
    NamedList list{edited, toolbar_resource};
    for (;;) {
        const ListWindow::Request request = list.input();
        // The "new" row answers the unsaved name here, which replace_toolbar recognizes. Choosing
        // the initial row falls through to the next line and leaves the property as it is.
        if (request == ListWindow::Request::choose && !list.on_initial()) return list.name();
        if (request != ListWindow::Request::popup) return std::nullopt;

        const std::optional<PopupOption> option = list.show_list_popup_menu({.remove = list.on_stored()});
        if (!option) return std::nullopt;
        if (option == PopupOption::create) return unnamed_toolbar;
        if (option == PopupOption::remove && confirm_shared_delete()) return delete_listed_record(list);
    }
}

void replace_toolbar(Name toolbar) {
    activate_edit_window();
    // The old toolbar goes first in all three cases; for "none" this is all that happens.
    remove_toolbar();
    if (toolbar == unnamed_toolbar) {
        open_toolbar_editor(EditTarget::panel);
    } else if (toolbar.given()) {
        // Set before the window opens, so that the session already names the new toolbar by then.
        session.toolbar_name = toolbar;
        open_toolbar_window();
    }
    activate_property_window();
}

} // namespace

void choose_menu_for_panel(const EditedRow& edited) {
    if (const std::optional<Name> menu = converse_menu_list(edited)) report_choice(edited, menu->text());
}

void choose_toolbar_for_panel(const EditedRow& edited) {
    const std::optional<Name> toolbar = converse_toolbar_list(edited);
    if (!toolbar) return;
    // The toolbar is exchanged before the value is reported, and replace_toolbar ends by making
    // the property window active again.
    replace_toolbar(*toolbar);
    report_choice(edited, toolbar->text());
}

} // namespace wyn::editor
