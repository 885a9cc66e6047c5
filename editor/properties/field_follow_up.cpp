/*
 * Brings a field back in step after one of its properties was edited. `follow_field_change`
 * expects the new value in `session.field` already; it adjusts the lengths, height or stored value
 * that depend on it, then replaces the field's definition and displays it again. Lengths come from
 * expanding the format, which works on the library's current field, so the definition is set and
 * selected before that. The answer tells the caller whether other rows may now show old values.
 */
#include "controls/images/picture_name.h"
#include "core/api/call_api_function.h"
#include "editor/edited_panel/design_settings.h"
#include "editor/items/definitions.h"
#include "editor/items/item_measures.h"
#include "editor/properties/follow_up.h"
#include "editor/properties/property_values.h"
#include "editor/quick_edit/quick_edit.h"
#include "editor/session/editor_state.h"
#include "fields/format/field_format.h"
#include "fields/records/field_selection.h"

namespace wyn::editor {
namespace {

constexpr int line_height = 160; // in tenths of a pixel

bool is_one_of(const RecordBuffer& field, std::initializer_list<ControlKind> kinds) {
    return std::ranges::count(kinds, field[field_def::ctrl_type]) > 0;
}

bool has_list(const RecordBuffer& field) { return is_one_of(field, {ControlKind::list_box, ControlKind::combo_box}); }

// Lists take their item length from the maximum length. Lists, images and scroll bars also get a
// height of one line, 160 tenths or 16 pixels; other control types keep theirs.
void set_control_type_defaults(const RecordBuffer& field) {
    if (has_list(field)) field.set(field_def::item_len, field[field_def::max_len]);
    if (has_list(field) ||
        is_one_of(field, {ControlKind::image, ControlKind::vertical_scroll_bar, ControlKind::horizontal_scroll_bar}))
        field.set(field_def::height, height_tenths(line_height));
}

// Radio and check pictures and splitters have no file name in the program's data.
bool format_measures_file_name(FieldType type) {
    return type < FieldType::bitmap_radio_button || type == FieldType::hosted_control || static_cast<char>(type) > ' ';
}

void derive_value_lengths(const RecordBuffer& field, const ExpandedFormat& format) {
    take_value_lengths(field, format);
    // Done after the general lengths, so that this item length is the one that stays. A
    // multiple-image button shares its format among several names, and the division drops any
    // remainder.
    if (field[field_def::ctrl_type] == ControlKind::image && format_measures_file_name(field[field_def::type]))
        field.set(field_def::item_len,
                  format.length() /
                      (field[field_def::multiple_image_button] ? static_cast<int>(button_name::parts) : 1));
}

void derive_lengths_from_format(RecordBuffer& field) {
    // A format is expanded under the rules of the library's current field.
    call_api_function(Function::set_field_def, field);
    select_field(field[field_def::id]);
    // A button with a fixed caption gets its length from its text in `fit_button_to_text`, so its
    // format is left out here.
    const bool is_plain_button =
        field[field_def::ctrl_type] == ControlKind::push_button && !field[field_def::caption_from_program];
    if (has_list(field)) take_list_format(field, field[field_def::fmt]);
    else if (!is_plain_button && field[field_def::ctrl_type] != ControlKind::subpanel)
        derive_value_lengths(field, expand_format(field[field_def::fmt]));
}

bool bears_on_lengths(const PropertyItem& changed, const RecordBuffer& field) {
    if (changed == field_def::fmt) return true;
    // Without a format there is nothing to expand, so only a change of the format itself, even to
    // an empty one, goes further.
    if (field[field_def::fmt].empty()) return false;
    if (changed == field_def::curs_skip) return entry_field_kind(field) != EntryKind::none;
    // `changed` may name a single bit; reduced to its byte, it matches for any option kept in that
    // byte.
    const bool is_misc_option = PropertyItem{changed.byte()} == field_def::misc_options;
    return is_misc_option ? field[field_def::ctrl_type] == ControlKind::image
                          : changed == field_def::caption_from_program;
}

void fit_button_to_text(const RecordBuffer& field) {
    const std::string_view text = field[field_def::initial_val];
    // A blank in front has its like behind, which was trimmed away.
    const int leading_blank = text.starts_with(' ') ? 1 : 0;
    const int64_t length = std::ssize(text) + leading_blank;
    // For the text " OK" the length is 3 + 1 = 4. A fixed caption sets the maximum length to that,
    // up or down. A caption from the program can only raise it, so a maximum of 10 stays 10.
    if (!field[field_def::caption_from_program] || length >= field[field_def::max_len])
        field.set(field_def::max_len, length);
    widen_button_for_caption(field, text.substr(leading_blank));
}

// An entry field's text is stored in its work form, not as typed. Text that is too long, or a
// field that can't be selected, leaves the value as it was typed.
void store_initial_value(RecordBuffer& field) {
    const std::string_view typed = field[field_def::initial_val];
    if (field[field_def::ctrl_type] == ControlKind::push_button) fit_button_to_text(field);
    else if (entry_field_kind(field) == EntryKind::single_line && typed.size() <= longest_formatted_value &&
             select_field(field[field_def::id]))
        replace_variable_item(field, field_def::initial_val, unformat_field_input(typed, ValueForm::work).value);
}

// Only the first branch that fits runs. The last one changes nothing itself and merely answers
// whether other rows are affected.
bool update_dependent_values(const PropertyItem& changed, RecordBuffer& field) {
    if (bears_on_lengths(changed, field)) derive_lengths_from_format(field);
    else if (changed == field_def::ctrl_type) set_control_type_defaults(field);
    else if (changed == field_def::initial_val) store_initial_value(field);
    else if (changed == field_def::caption && is_one_of(field, {ControlKind::radio_button, ControlKind::check_box}))
        widen_button_for_caption(field, field[field_def::caption]);
    else return changed == field_def::prog_spec || changed == field_def::disc_vals || changed == field_def::range_vals;
    return true;
}

void set_field_anew(const RecordBuffer& field) {
    replace_field_def(field);
    // With a value in the request, that would be shown in place of the field's own.
    RecordBuffer request = field;
    // Only the copy is emptied; `field` keeps its initial value.
    request.assign(field_def::initial_val, {});
    call_api_function(Function::display_field, request);
}

// The panel must not paint over a hosted control.
void clip_panel_children() {
    // The definition is read first so that the panel's other settings are written back unchanged.
    read_edit_panel_def();
    session.panel.set(panel_def::clip_children, true);
    set_edit_panel_def();
}

} // namespace

bool follow_field_change(const PropertyItem& changed) {
    RecordBuffer& field = session.field;
    if (changed == field_def::help_key && is_one_of(field, {ControlKind::push_button, ControlKind::image}))
        add_button_key_to_panel();
    const bool others_changed = update_dependent_values(changed, field);
    set_field_anew(field);
    if (changed == field_def::type_byte && is_hosted_control(field)) clip_panel_children();
    return others_changed;
}

} // namespace wyn::editor
