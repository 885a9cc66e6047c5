#include "fields/records/output_state.h"

#include "core/converse_record/converse_record.h"
#include "core/panels/edited_panel.h"
#include "fields/records/field_queries.h"
#include "fields/records/hosted_hooks.h"
#include "fields/records/tab_order.h"
#include "wyn/records/converse_data.h"

namespace wyn {
namespace {

bool bars_the_cursor(Protection state) {
    return state == Protection::display_only || state == Protection::greyed || state == Protection::hidden;
}

// Fields that are defined as output have no place in the tab order.
void join_tab_order() {
    if (tab_order_index(current.field.id()) != 0) return;
    current.field.set(field_def::tab_num, 0);
    add_field_to_tab_order();
}

Protection state_by_type_byte(Protection type_byte, Protection defined) {
    switch (type_byte) {
    case Protection::area_input_d:
    case Protection::area_input_i:
    case Protection::area_input_n:
        if (bars_the_cursor(defined)) join_tab_order();
        return Protection::none;
    case Protection::protect:
        if (defined == Protection::display_only) join_tab_order();
        return Protection::protect;
    case Protection::area_display_only: return Protection::display_only;
    case Protection::greyed:
    case Protection::hidden:
    case Protection::redraw:
    case Protection::secure:
    case Protection::display_only:
    case Protection::area_z: return type_byte;
    default: return defined;
    }
}

// What was last applied to a field on the screen outlasts its definition.
Protection applied_state(Protection defined) {
    const uint8_t applied = current.field.state() & field_state::applied_output;
    if (applied > field_state::applied_display_only) return Protection::hidden;
    if (applied == field_state::applied_display_only) return Protection::display_only;
    if (applied == field_state::applied_greyed) return Protection::greyed;
    if (applied == field_state::applied_protected) return Protection::protect;
    return defined == Protection::greyed || defined == Protection::hidden ? Protection::none : defined;
}

Protection own_state(int occurrence) {
    const Protection defined = current.field[field_def::output];
    const auto type_byte = static_cast<Protection>(repeat_field_attribute(FieldAttribute::type, occurrence));
    const Protection state = state_by_type_byte(type_byte, defined);
    if (!has_attribute_area(FieldAttribute::type) && state == defined && current.field.has_state(field_state::shown))
        return applied_state(defined);
    return state == Protection::redraw ? Protection::display_only : state;
}

bool is_subpanel_being_designed() {
    return current.field[field_def::ctrl_type] == ControlKind::subpanel && is_being_edited(current.panel);
}

} // namespace

Protection effective_output_state(int occurrence) {
    if (current.field[field_def::windowed_static]) return Protection::display_only;
    const Protection state = own_state(occurrence);
    if (is_subpanel_being_designed()) return Protection::display_only;
    if (converse_record[converse_data::capture_sw] == CaptureMode::display_only && state != Protection::hidden)
        return Protection::display_only;
    if (state == Protection::protect && is_hosted_control() && current.field[field_def::hosted_protection] &&
        is_control_read_only())
        return Protection::display_only;
    return state;
}

Protection field_output_mode() {
    const Protection state = effective_output_state();
    return state == Protection::hidden ? Protection::greyed : state;
}

bool is_output_only(int occurrence) { return bars_the_cursor(effective_output_state(occurrence)); }

bool is_protected() { return effective_output_state() == Protection::protect; }

Protection output_mode_of(const Field& field) {
    const Restore selection{current.field, field};
    return field_output_mode();
}

bool takes_cursor(const Field& field) { return field && !bars_the_cursor(output_mode_of(field)); }

} // namespace wyn
