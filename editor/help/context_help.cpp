/*
 * Carries out the commands of the Help menu, choosing between chapters of the help, a dialog and a
 * message box. Wording and chapters depend on whether the editor is in forms mode.
 */
#include "editor/help/context_help.h"

#include "core/configuration/configuration.h"
#include "editor/dialogs/dialog.h"
#include "editor/help/messages.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "windows/desktop/help.h"

namespace wyn::editor {
namespace {

// Panel, static text, group and repeat have cases of their own; other positive values are taken as
// fields. What is left gives an empty keyword, for which show_chapter does nothing.
std::string_view property_chapter(int about_item) {
    switch (about_item) {
    case item::panel: return forms_mode() ? "Form properties" : "Panel properties";
    case item::static_text: return "Static field properties";
    case item::group: return "Group properties";
    case item::repeat: return "Repeat group properties";
    default: return about_item > 0 ? "Field properties" : "";
    }
}

void show_chapter(std::string_view keyword) {
    if (!keyword.empty()) show_help(HelpType::command, keyword);
}

void show_about_box() {
    const std::string product = config_prefix() + (forms_mode() ? " form editor" : " panel editor");
    show_editor_message(product + ", version " + std::string{version_text}, "About", MessageIcon::information);
}

void show_help_index() {
    poll_input_release();
    Dialog{help_index_panel, 0}.converse();
}

} // namespace

void show_context_help(int command, int about_item) {
    switch (command) {
    case menu_id::help_index: return show_help_index();
    case menu_id::about: return show_about_box();
    case menu_id::property_help: return show_chapter(property_chapter(about_item));
    // Any other command, menu_id::introduction among them, leads to the introduction.
    default: show_chapter(forms_mode() ? "Introduction to the form editor" : "Introduction to the panel editor");
    }
}

} // namespace wyn::editor
