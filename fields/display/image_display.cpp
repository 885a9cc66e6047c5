// Image fields: pictures, picture buttons and hosted controls. They are painted after the other fields, so showing
// one mostly means asking for that.
#include "controls/field_controls/field_control.h"
#include "controls/hosted/control_values.h"
#include "controls/images/image_field.h"
#include "controls/images/image_loading.h"
#include "controls/images/image_traits.h"
#include "core/display/image_redraw.h"
#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/text/text.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/display/show_field.h"
#include "fields/records/field_items.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

// Where the name of the pressed image begins, in a field without ITEM-LEN.
constexpr size_t second_name_start = 20;

FieldType image_type() { return current.field[field_def::type]; }
bool is_plain_picture() { return image_type() == FieldType::bitmap || image_type() == FieldType::bitmap_exact; }
bool is_choice() {
    return image_type() == FieldType::bitmap_radio_button || image_type() == FieldType::bitmap_check_box;
}
bool has_control() { return field_control_handle() != nullptr; }
bool holds_program_value() { return current.field[field_def::hosted_program_value]; }
size_t name_length() { return as_size(current.field[field_def::item_len]); }

std::string image_names(std::string_view value) {
    if (holds_program_value()) return std::string{slice(field_initial_text(), image_value_start)};
    return std::string{name_length() == 0 ? slice(value, image_value_start) : value};
}

// A check box turns a blank value into its off value, which the program is then told of.
void give_value_to_control(std::string_view value) {
    std::string data = padded(value, std::max({value.size(), name_length(), size_t{1}}));
    const bool was_blank = data.front() == ' ';
    move_data_to_control(data);
    if (was_blank && data.front() != ' ' && !current.field[field_def::disc_vals].empty())
        copy_padded(field_data_address(), data);
}

void update_control(ControlState state, std::string_view value) {
    set_control_state(state);
    if (!holds_program_value()) redraw_field_control();
    else if (is_hosted_control()) give_value_to_control(value);
}

void ask_for_painting(bool value_changed) {
    if (is_media_field()) return;
    if (!value_changed) {
        current.field.set_state(field_state::shown, false);
        image_redraw_pending = true;
    } else if (!holds_program_value()) {
        invalidate_field_rectangle();
    }
}

void hide_picture() {
    if (is_hosted_control()) current.field.set_state(field_state::hosted_control_made, false);
    if (is_field_shown()) return;
    current.field.set_state(field_state::shown, true);
    remove_field_from_screen();
}

bool select_by_click() {
    const bool toggles = image_type() == FieldType::bitmap_check_box;
    const bool selected = !toggles || is_item_selected() == 0;
    const int group_id = current.field[field_def::group_id];
    if (!toggles && group_id != 0) {
        const Restore selection{current};
        if (find_group(group_id)) sync_group_selection();
    }
    set_item_selected(selected, visible_occurrence());
    return selected;
}

bool looks_active(ImageLook look) {
    if (look == ImageLook::pressed) return true;
    if (!is_choice()) return false;
    return look == ImageLook::clicked ? select_by_click() : is_item_selected() != 0;
}

} // namespace

void show_icon_field(std::string_view value) {
    if (current.field[field_def::default_button]) current.panel.set(panel_def::def_pb, current.field.id());
    const bool choice_changed = is_choice() && take_choice_from_program().changed;
    const bool value_changed = name_length() != 0 && (holds_program_value() || store_item_value(value));
    if (!is_field_shown()) {
        load_image(image_names(value));
        image_redraw_pending = true;
        if (!value_changed) return;
    }

    const AppliedState applied = apply_output_state();
    note_disabled_button(applied);
    if (!applied.changed && !choice_changed && !value_changed) image_redraw_pending |= is_full_display();
    else if (has_control()) update_control(applied.state, value);
    else ask_for_painting(value_changed);
}

void refresh_current_field() {
    const Restore selection{current.field};
    const Field field = current.field;
    const AppliedState applied = is_field_shown() ? AppliedState{} : apply_output_state();
    note_disabled_button(applied);
    const bool hidden = (field.state() & field_state::applied_hidden) == field_state::applied_hidden;
    if (hidden && !is_media_field() && !has_control()) return hide_picture();
    if (is_field_shown() && !is_full_display()) return;

    const FieldText value = field_display_text();
    paint_image_field(image_names(value.text), looks_active(ImageLook::present));
    current.field = field;
    if (has_control() && applied.changed) {
        set_control_state(applied.state);
        if (is_hosted_control() && holds_program_value() && value.is_program_data())
            give_value_to_control(format_field_for_display(value));
    }
    field.set_state(field_state::shown, true);
}

void show_field_occurrence(ImageLook look) {
    const Restore selection{current.field};
    const std::string value = field_display_text().text;
    if (value.empty() || is_hosted_control()) return;
    std::string names = image_names(value);
    if (is_plain_picture()) {
        const size_t second = name_length() != 0 ? name_length() : second_name_start;
        if (value.size() <= second) return;
        if (look == ImageLook::pressed) names = value.substr(second);
    }
    names = padded(names, display_text_size);
    load_image(names);
    paint_image_field(names, looks_active(look));
}

} // namespace wyn
