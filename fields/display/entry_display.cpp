// Entry controls and combo boxes.
#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/entry_control.h"
#include "core/files/search_path.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/display/show_field.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_kinds.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

constexpr std::string_view text_file_mark = "TEXTFILE=";

// What the user is typing must not be overwritten by a repaint.
bool may_set_text() { return current_text_edit() == nullptr || repeat_refresh_active || !is_field_shown(); }

// The initial value is taken as it is stored: blanks after the mark name a file too, one without a name.
std::optional<std::string> text_file_name() {
    if (!is_multiline_field()) return std::nullopt;
    const std::string_view initial = current.field[field_def::initial_val];
    if (initial.size() <= text_file_mark.size() || !initial.starts_with(text_file_mark)) return std::nullopt;
    return std::string{trimmed(initial.substr(text_file_mark.size()))};
}

void load_text_file_into_control(const std::string& name) {
    const File file = open_file_searched(name, {.shared = true});
    set_control_text(file ? file.read_rest() : name, ControlText::whole);
}

void set_entry_text(std::string_view text) {
    const std::optional<std::string> file_name = text_file_name();
    if (!file_name) return set_control_text(text);
    if (is_field_shown()) return;
    load_text_file_into_control(*file_name);
    set_control_state(ControlState::read_only);
    current.field.set(field_def::output, Protection::protect);
}

} // namespace

void draw_3d_frame(bool erase) {
    const Border border = current.field[field_def::bor_type];
    if (border != Border::old_3d && border != Border::thin_3d) return;
    const BorderStyle style = border == Border::old_3d ? BorderStyle::old_3d_control : BorderStyle::thin_3d_control;
    draw_border_of_field(erase ? BorderStyle::none : style, erase ? style : BorderStyle::none, 0);
}

void show_entry_control(std::string_view text, int shift) {
    const AppliedState applied = apply_output_state();
    const bool hidden = applied.state == ControlState::hidden;
    if (applied.changed || (!hidden && (is_full_display() || !is_field_shown()))) draw_3d_frame(hidden);
    if (may_set_text() || (current.field[field_def::windowed_static] && is_full_display())) set_entry_text(text);
    if (repeat_of(current.field)[repeat_def::hor_shift] == repeat_def::scroll_text) scroll_edit_to_char(shift);
    finish_control_display(applied);
}

void show_combo_box(std::string_view value) {
    if (is_full_display() || !is_field_shown()) draw_3d_frame();
    if (may_set_text()) set_combo_value(padded(value, as_size(current.field[field_def::item_len])));
    finish_control_display(apply_output_state());
}

} // namespace wyn
