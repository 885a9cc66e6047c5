#include "fields/records/field_queries.h"

#include "core/configuration/options.h"
#include "core/panels/panel_store.h"
#include "core/text/text.h"
#include "core/window_table/window_table.h"
#include "fields/records/configured_defaults.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

bool panel_shifts_numbers() { return current.panel[panel_def::shift_nums] == YesNo::yes; }

Field field_named(const Panel& panel, std::string_view name) {
    for (const Field& field : panel.fields())
        if (!field.is_occurrence() && field[field_def::name] == name) return field;
    return {};
}

// Makes the window and the panel current, when one of the window's panels has the field.
Field select_panel_with_field(const Window& window, std::string_view name) {
    for (const Panel& panel : panels_of_window(window[window_def::window_id])) {
        Field field = field_named(panel, name);
        if (!field) continue;
        select_window(window);
        select_panel(panel);
        window.set(window_def::panel_name, panel.name());
        return field;
    }
    return {};
}

} // namespace

bool is_scroll_bar_field(const Field& field) {
    const ControlKind kind = field[field_def::ctrl_type];
    return kind == ControlKind::vertical_scroll_bar || kind == ControlKind::horizontal_scroll_bar;
}

bool is_list_box(const Field& field) { return field[field_def::ctrl_type] == ControlKind::list_box; }

bool is_image(const Field& field) { return field[field_def::ctrl_type] == ControlKind::image; }

bool is_hosted_control(const Field& field) {
    return field[field_def::ctrl_type] == ControlKind::image && field[field_def::type] == FieldType::hosted_control;
}

int visible_occurrence(const Field& field) { return std::max<int>(field[field_def::occurrence], 1); }

int base_field_id(const Field& field) { return field.is_occurrence() ? field[field_def::base_id] : field.id(); }

char justify_class(bool editing) {
    if (editing && panel_shifts_numbers()) return 0;
    const Justify justify = current.field[field_def::justify];
    const bool moves_text = justify == Justify::right || justify == Justify::centre || justify == Justify::both;
    return moves_text ? static_cast<char>(justify) : 0;
}

bool shifts_left_for_input() {
    const Justify justify = current.field[field_def::justify];
    if (justify == Justify::shift_left_for_input) return true;
    return panel_shifts_numbers() && (current.field[field_def::type] == FieldType::numeric ||
                                      justify == Justify::right || justify == Justify::centre);
}

int find_field_by_name(std::string_view name) {
    if (name.empty() || static_cast<uint8_t>(name.front()) <= ' ') return 0;
    const std::string wanted = padded(name, field_def::name.length);
    Field field = field_named(current.panel, wanted);
    // Owners may form a ring, so the search visits no more windows than there are.
    Window window = current.window;
    for (size_t left = all_windows().size(); !field && window && left > 0; --left, window = owner_of(window))
        field = select_panel_with_field(window, wanted);
    if (field) current.field = field;
    return field.id();
}

bool is_four_digit_year_at(std::span<char> buffer, int position) {
    if (!main_options().century_cutoff || position < 0) return false;
    const std::string format = display_date_format(current.field);
    if (!slice(format, position).starts_with("YYYY") || (position > 0 && format[position - 1] == 'Y')) return false;
    std::ranges::fill(slice(buffer, position, 4), ' ');
    return true;
}

} // namespace wyn
