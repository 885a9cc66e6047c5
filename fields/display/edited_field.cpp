// The field that is being edited, when something other than its editor has to deal with it.
#include "controls/colours/field_colour.h"
#include "core/fonts/fonts.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/text/text.h"
#include "fields/display/show_field.h"
#include "fields/editing/edit_state.h"
#include "fields/input/entry_input.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

void save_custom_input(FieldEdit& edit) {
    // An untouched text would lose what the picture does not show of the value.
    if (!edit.changed || current.field[field_def::curs_skip] == Usage::multi_line) return;
    store_field_input(edit.text);
    if (current.panel[panel_def::format_nums] == YesNo::no)
        copy_padded(as_writable_bytes(edit.text), field_edit_buffer(ValueAge::just_stored));
}

void save_control_input(FieldEdit& edit) {
    const bool modified = read_back_edit(edit) || edit.changed;
    const bool is_combo = current.field[field_def::ctrl_type] == ControlKind::combo_box;
    if (!modified && !(is_combo && !trimmed(edit.text).empty())) return;
    edit.changed = true;
    if (is_multiline_field()) return;
    store_field_input(edit.text);
    // For a program that keeps its values formatted.
    field_edit_buffer(ValueAge::just_stored);
}

} // namespace

void redisplay_current_field() {
    const FieldEdit* edit = current_text_edit();
    if (edit == nullptr || edit->field != current.field || current.field[field_def::ctrl_type] != ControlKind::custom)
        return;
    const Restore selection{current};
    const uint8_t highlight = group_highlight_colour();
    if (highlight != 0 && find_group(current.field[field_def::group_id]))
        update_group_choice(GroupChoice::draw, visible_occurrence());

    current.field = edit->field;
    select_font_color(current_field_font_id());
    const Restore justify{edit_state.edit_justify, justify_class(true)};
    const uint8_t cursor_colour = highlight != 0 ? 0 : effective_cursor_colour(current.field[field_def::cur_colr]);
    if (cursor_colour != 0) return redisplay_with_cursor_colour(edit->text, edit->display_offset, cursor_colour);
    show_field_by_type(edit->text, edit->display_offset,
                       highlight != 0 ? highlight : field_color(FieldColour::effective));
}

void save_current_field_input() {
    FieldEdit* edit = current_text_edit();
    if (edit == nullptr || edit->field.panel() != current.panel) return;
    const Restore selection{current.field, edit->field};
    if (current.field[field_def::ctrl_type] == ControlKind::custom) save_custom_input(*edit);
    else save_control_input(*edit);
}

} // namespace wyn
