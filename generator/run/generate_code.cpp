#include "generator/run/generate_code.h"

#include "core/files/search_path.h"
#include "core/panels/panel_store.h"
#include "core/text/text.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/edited_panel/edit_target.h"
#include "editor/files/file_choosers.h"
#include "editor/help/messages.h"
#include "editor/items/current_item.h"
#include "editor/session/editor_state.h"
#include "editor/session/settings.h"
#include "generator/run/data_layout.h"
#include "generator/run/editor_host.h"
#include "generator/run/panel_reading.h"
#include "generator/template/template_engine.h"

namespace wyn::generator {
namespace {

using editor::EditTarget;
using editor::session;

// They keep their values from one run to the next.
UserVariables user_variables;

KeyCode converse_template_dialog() {
    editor::Dialog dialog{template_dialog::panel, template_dialog::data_length};
    const RecordView data = dialog.data();
    data.set(template_dialog::template_name, editor::current_template_name);
    for (;;) {
        const KeyCode pressed = dialog.converse();
        if (pressed == key::enter) editor::current_template_name = trimmed(data[template_dialog::template_name]);
        if (pressed == key::enter || pressed == key::escape) return pressed;
        if (pressed != template_dialog::browse_key) continue;
        if (const auto chosen = editor::choose_file_of_type("cbx", {.keep_directory = true}))
            data.set(template_dialog::template_name, *chosen);
    }
}

// Makes the panel or its toolbar current, as the edit target. False when there is no toolbar.
bool turn_to(EditTarget target) {
    if (editor::switch_edit_target(target, true) == editor::TargetSwitch::no_toolbar) return false;
    editor::activate_edit_window();
    select_loaded_panel(session.edit_target_name);
    return true;
}

PanelSnapshot lay_out_edit_target(DataLayout& layout) {
    layout.add_current_panel();
    editor::read_edit_panel_def();
    editor::apply_panel_design_settings();
    PanelSnapshot snapshot = snapshot_of_edit_target();
    editor::reset_panel_editing_defaults();
    return snapshot;
}

void expand_for_edited_panel(std::string_view template_text, Progress& progress) {
    DataLayout layout{current.panel};
    const PanelSnapshot panel = lay_out_edit_target(layout);
    std::optional<PanelSnapshot> toolbar;
    if (turn_to(EditTarget::toolbar)) toolbar = lay_out_edit_target(layout);

    const bool is_container = panel.definition[panel_def::container];
    const bool saves_subpanels = is_container && editor::user_agrees("Save changes to subpanels?", "Container panel");
    turn_to(EditTarget::panel);
    if (saves_subpanels) layout.add_subpanels();

    EditorHost host{progress, panel, std::move(toolbar)};
    switch (expand_template(template_text, panel, host, user_variables)) {
    case Outcome::done: break;
    case Outcome::nested_too_deeply:
        editor::show_editor_message("Template is nested too deeply", editor::current_template_name, MessageIcon::stop);
        break;
    case Outcome::runs_too_long:
        editor::show_editor_message("Template loops without end", editor::current_template_name, MessageIcon::stop);
        break;
    }
}

void run_template() {
    Progress progress;
    turn_to(EditTarget::panel);
    editor::set_edit_window_hide_switch(static_cast<char>(ShowState::no_window));
    const File template_file = open_file_on_path(editor::current_template_name);
    if (!template_file) {
        editor::show_editor_message("Cannot open template file", editor::current_template_name, MessageIcon::stop);
        return;
    }
    expand_for_edited_panel(template_file.read_rest(), progress);
}

} // namespace

bool ask_template_name() {
    editor::poll_input_release();
    const bool confirmed = converse_template_dialog() == key::enter;
    editor::poll_input_capture();
    return confirmed;
}

void generate_code() {
    const EditTarget former_target = session.editing_toolbar() ? EditTarget::toolbar : EditTarget::panel;
    editor::poll_input_release();
    run_template();
    editor::activate_edit_window();
    editor::set_edit_window_hide_switch(static_cast<char>(ShowState::normal));
    turn_to(former_target);
}

} // namespace wyn::generator
