#include "generator/run/panel_reading.h"

#include "controls/colours/field_colour.h"
#include "core/api/call_api_function.h"
#include "core/menus/menu.h"
#include "core/panels/panel_store.h"
#include "core/statics/statics.h"
#include "editor/session/editor_state.h"
#include "fields/format/field_format.h"
#include "fields/records/field_order.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/records/selection_state.h"
#include "fields/records/tab_order.h"

namespace wyn::generator {
namespace {

constexpr int hidden_window_width = 80;
constexpr int hidden_window_height = 25;

std::vector<uint8_t> copy_of(ConstBytes bytes) { return {bytes.begin(), bytes.end()}; }

template <class Entry>
std::vector<Definition> definitions_of(const std::vector<Entry>& entries) {
    return {entries.begin(), entries.end()};
}

Definition current_field_definition() {
    const Field& field = current.field;
    store_field_number(field);
    Definition definition{field};
    copy_bytes(definition.part(Part::numeric), field.place().view().part(Part::numeric)); // an occurrence's own
    const bool has_no_tab = field[field_def::output] == Protection::display_only;
    definition.set(field_def::tab_num, has_no_tab ? 0 : tab_order_index(field.id()));
    return definition;
}

uint8_t current_field_colour() {
    const Field& field = current.field;
    const bool is_text_button = is_image() && field[field_def::spec_fmt] == SpecialFormat::button_text;
    if (is_text_button && field[field_def::cur_colr] != 0 && is_item_selected()) return field[field_def::cur_colr];
    return field_color(field[field_def::ctrl_type] == ControlKind::custom ? FieldColour::effective : FieldColour::raw);
}

FieldSnapshot snapshot_of_field(const Field& field) {
    const Restore selection{current.field, field};
    const std::string initial_value = format_field_for_display(field[field_def::initial_val], ValueForm::work);
    return {.definition = current_field_definition(),
            .program_offset = field_program_offset(),
            .program_number = field_program_number(),
            .data_length = field_data_length(),
            .picture = cobol_picture_of_field(),
            .initial_value = initial_value.substr(0, as_size(field[field_def::max_len])),
            .protection = static_cast<char>(effective_output_state(visible_occurrence())),
            .output_only = is_output_only(),
            .colour = current_field_colour(),
            .subpanel = subpanel_named_by(field)};
}

PanelSnapshot snapshot_of_current_panel() {
    const Panel panel = current.panel;
    const Menu menu = window_menu(current.window);
    PanelSnapshot snapshot{.definition = Definition{panel},
                           .menu = menu ? Definition{menu} : Definition{RecordBuffer{menu_def::layout}},
                           .window = Definition{current.window},
                           .fields = {},
                           .statics = definitions_of(panel.statics()),
                           .groups = definitions_of(panel.groups()),
                           .repeats = definitions_of(panel.repeats()),
                           .tab_order = panel.tab_order().ids(),
                           .panel_record = copy_of(panel.image()),
                           .menu_record = copy_of(menu.record())};
    for (const Field& field : panel.fields()) snapshot.fields.push_back(snapshot_of_field(field));
    return snapshot;
}

void set_static_text(const Definition& original, std::string_view text) {
    RecordBuffer changed{static_def::layout};
    copy_part(changed, original, Part::numeric);
    copy_part(changed, original, Part::character);
    changed.assign(static_def::text, text);
    set_static_def(changed.view());
}

} // namespace

OpenedPanel::OpenedPanel(Name panel, Name window) {
    // Without a file of the user's, the scope would ask for one.
    if (!editor::session.user_file_name.empty()) user_file_.emplace();
    const RecordBuffer definition = editor::new_window_def(window);
    definition.set(window_def::width, hidden_window_width);
    definition.set(window_def::height, hidden_window_height);
    definition.set(window_def::hide_sw, ShowState::no_window);
    if (call_api_function(Function::open_window, definition) != rc::ok) return;
    window_ = current.window;
    is_read_ = call_api_function(Function::read_panel, panel) == rc::ok;
}

OpenedPanel::~OpenedPanel() {
    if (window_ && call_api_function(Function::activate_internal, window_[window_def::name]) == rc::ok)
        call_api_function(Function::close_window);
}

// The edited panel keeps its edit-time attributes; a copy of it is given the real ones.
PanelSnapshot snapshot_of_edit_target() {
    using editor::session;
    const Definition edit_window{current.window};
    const Restore keep{converse_state.record};
    const editor::WorkWindow work_window;
    call_api_function(Function::read_panel, session.panel[panel_def::name]);
    call_api_function(Function::set_panel_def, session.panel);
    if (!session.panel[panel_def::menu_name].empty()) call_api_function(Function::set_menu_def, session.menu);

    PanelSnapshot snapshot = snapshot_of_current_panel();
    snapshot.window = edit_window;
    return snapshot;
}

std::optional<PanelSnapshot> snapshot_of_stored_panel(Name panel, Name window) {
    const OpenedPanel opened{panel, window};
    if (!opened) return std::nullopt;
    if (const Name menu = current.panel[panel_def::menu_name]; menu.given())
        call_api_function(Function::read_menu, menu);
    return snapshot_of_current_panel();
}

PanelSnapshot snapshot_with_static_texts(const PanelSnapshot& original, const StaticTexts& texts) {
    const Restore keep{converse_state.record};
    const editor::WorkWindow work_window;
    const Panel copy = Panel::create(current.window[window_def::window_id], original.definition[panel_def::name],
                                     original.panel_record);
    PanelSnapshot snapshot = original;
    if (!copy) return snapshot;

    select_panel(copy);
    for (const auto& [position, text] : texts) set_static_text(original.statics[position], text);
    snapshot.statics = definitions_of(copy.statics());
    snapshot.panel_record = copy_of(copy.image());
    return snapshot;
}

std::optional<Name> subpanel_named_by(const Field& field) {
    if (field[field_def::ctrl_type] != ControlKind::subpanel) return std::nullopt;
    const Restore selection{current.field, field};
    return field_value_as_name();
}

} // namespace wyn::generator
