/*
 * Supplies panels, fonts, colours, settings and files from the editor's session and the library's
 * tables, and keeps the one target file that is written. Panels are handed out as snapshots read
 * from storage. The target has to be opened before it is written, and a failure on either way
 * closes it and tells the user.
 */
#include "generator/run/editor_host.h"

#include "core/configuration/configuration.h"
#include "core/configuration/options.h"
#include "core/files/search_path.h"
#include "core/fonts/definition_table.h"
#include "core/trace/dump_file.h"
#include "editor/help/messages.h"
#include "editor/session/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "generator/run/panel_reading.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn::generator {
namespace {

constexpr Name subpanel_toolbar_window{"tbarwind"};

// Copies the bytes, so the result does not depend on how long the loaded table stays in memory.
std::vector<uint8_t> table_record(DefinitionTable table) {
    const Bytes record = load_font_table(table);
    return {record.begin(), record.end()};
}

// Any reply but yes counts as a refusal, and no is the default button.
bool user_allows_overwriting(std::string_view name) {
    return editor::show_editor_message("Target file already exists - overwrite?", name, MessageIcon::stop,
                                       MessageButtons::yes_no_default_no) == MessageReply::yes;
}

// As a running container would look for the key. The editor has none of the subpanels in memory, so they are read.
std::optional<Name> search_stored_subpanels(const PanelSnapshot& panel, int key, std::vector<Name>& searched) {
    // Entered before the fields are looked at, so a panel that contains itself is not read again.
    // The list is shared by the whole search, which means a panel reachable in two ways is
    // searched once.
    searched.push_back(panel.definition[panel_def::name]);
    for (const FieldSnapshot& field : panel.fields) {
        if (!field.subpanel) continue;
        // A field's own key is compared before its subpanel is entered, and that subpanel is
        // searched before the next field. If the first field's on-demand subpanel B leads to D by
        // the key, and the second field leads to C by the same key, the answer is D.
        if (field.definition[field_def::help_key] == key) return field.subpanel;
        // Other kinds of subpanel can be found by their key, but are not searched for further
        // ones.
        const bool shares_the_window = field.definition[field_def::curs_skip] == Usage::subpanel_on_demand;
        if (!shares_the_window || std::ranges::count(searched, *field.subpanel) != 0) continue;
        const std::optional<PanelSnapshot> subpanel = snapshot_of_stored_panel(*field.subpanel, *field.subpanel);
        // A subpanel that cannot be read counts as one without the key, and the search goes on
        // with the next field.
        if (const auto found = subpanel ? search_stored_subpanels(*subpanel, key, searched) : std::nullopt)
            return found;
    }
    return std::nullopt;
}

} // namespace

std::optional<PanelSnapshot> EditorHost::subpanel(Name name) { return snapshot_of_stored_panel(name, name); }

// Read under one fixed window name, whereas subpanel passes the panel's own name for both.
std::optional<PanelSnapshot> EditorHost::subpanel_toolbar(Name name) {
    return snapshot_of_stored_panel(name, subpanel_toolbar_window);
}

PanelSnapshot EditorHost::with_static_texts(const PanelSnapshot& panel, const StaticTexts& texts) {
    return snapshot_with_static_texts(panel, texts);
}

std::optional<Name> EditorHost::subpanel_for_key(int key) {
    // A panel that is not marked as a container is answered at once, without reading anything.
    if (!edited_panel_.definition[panel_def::container]) return std::nullopt;
    std::vector<Name> searched;
    return search_stored_subpanels(edited_panel_, key, searched);
}

Definition EditorHost::font(int id) { return Definition{find_table_entry(DefinitionTable::fonts, id)}; }

Definition EditorHost::colour(int number) { return Definition{find_table_entry(DefinitionTable::colours, number)}; }

Definition EditorHost::converse_record() { return Definition{wyn::converse_record}; }

std::vector<uint8_t> EditorHost::fonts_record() { return table_record(DefinitionTable::fonts); }

std::vector<uint8_t> EditorHost::colours_record() { return table_record(DefinitionTable::colours); }

std::string EditorHost::panel_file_name() { return editor::session.user_file_name; }

std::optional<std::string> EditorHost::configuration_value(std::string_view key) { return config_value(key); }

char EditorHost::decimal_point() { return decimal_point_char(); }

bool EditorHost::has_separate_signs() { return main_options().separate_sign; }

// An empty file gives an empty string, and only one that did not open gives no value, so callers
// can tell the two apart.
std::optional<std::string> EditorHost::read_file(std::string_view name) {
    const File file = open_file_on_path(name);
    return file ? std::optional{file.read_rest()} : std::nullopt;
}

// The earlier target is closed first, and the name is kept early because give_up_target shows it.
// The question comes before File::create, so that a refusal leaves the existing file untouched. A
// refusal returns false without a further message, with no target open.
bool EditorHost::open_target(const std::string& name, Overwrite overwrite) {
    target_file_.close();
    target_name_ = name;
    if (overwrite == Overwrite::if_user_agrees && file_exists(name) && !user_allows_overwriting(name)) return false;
    target_file_ = File::create(name);
    if (!target_file_) return give_up_target();
    progress_.set_target(name);
    return true;
}

bool EditorHost::write_target(std::string_view text) { return target_file_.write(as_bytes(text)) || give_up_target(); }

// Its result is always false, so that open_target and write_target can return it as their own.
bool EditorHost::give_up_target() {
    target_file_.close();
    editor::show_editor_message("Failed to open target file", target_name_, MessageIcon::stop);
    return false;
}

void EditorHost::activate_edit_window() { editor::activate_edit_window(); }

void EditorHost::trace(std::string_view text) { debug_dump_write(as_bytes(text)); }

} // namespace wyn::generator
