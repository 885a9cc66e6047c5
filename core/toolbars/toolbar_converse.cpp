/*
 * Takes input in a toolbar's panel with a converse record of its own and translates the outcome
 * into the record of the child's converse. Afterwards the child becomes active again, unless the
 * user has moved on to a third window and may do so. Only then are the panel, key and field words
 * filled in, because the choice between help, resuming and returning to the program looks at the
 * child's record, field and panel.
 */
#include "core/toolbars/toolbar_converse.h"

#include "core/converse/converse_step.h"
#include "core/converse/input_loop.h"
#include "core/converse_record/converse_record.h"
#include "core/panels/current.h"
#include "core/window_lifecycle/activation.h"
#include "fields/editing/edit_state.h"
#include "fields/records/field_selection.h"
#include "windows/desktop/help.h"
#include "wyn/key_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr std::pair<Word, Word> next_and_last_words[] = {
    {converse_data::next_fld_id, converse_data::last_fld_id},
    {converse_data::next_fld_num, converse_data::last_fld_num},
    {converse_data::next_tab_num, converse_data::last_tab_num},
};

// False when the parent shows no toolbar, or that takes no input.
bool take_toolbar_input(RecordView toolbar) {
    // While the input loop runs, the remembered record is the toolbar's; the earlier one returns
    // when this function ends.
    const Restore remembered{converse_state.record, toolbar};
    toolbar.set(converse_data::switch_sw, SwitchMode::report);
    edit_state.cursor_row = 0;
    edit_state.cursor_col = 0;
    if (current.panel) place_initial_cursor(0, true);
    if (current.window[window_def::no_tabs_sw] != 0) toolbar.set(converse_data::wait_sw, WaitMode::poll);
    return input_loop(toolbar) == rc::ok && toolbar[converse_data::key] != key::none;
}

void wrap_as_toolbar_key(RecordView toolbar) {
    const KeyCode pressed = toolbar[converse_data::key];
    // These three keep their own key code, and a menu choice keeps its MENU-ID. With other keys
    // the code moves to MENU-ID, and KEY-TOOLBAR takes its place.
    if (pressed == key::close || pressed == key::menu || pressed == key::size) return;
    toolbar.set(converse_data::menu_id, pressed);
    toolbar.set(converse_data::key, key::toolbar);
}

// The cursor returns to where it was in the child, and the toolbar's field counts as the one left.
void report_fields(RecordView record, RecordView toolbar) {
    // The order matters, as the last word is read before it is overwritten: if the child was left
    // at field 7 and the toolbar ends at field 3, next becomes 7 and last becomes 3.
    for (const auto& [next, last] : next_and_last_words) {
        record.set(next, record[last]);
        record.set(last, toolbar[next]);
    }
    record.set(converse_data::next_occurs, record[converse_data::last_occurs]);
    record.set(converse_data::next_field, record[converse_data::last_field]);
    record.set(converse_data::last_field, toolbar[converse_data::next_field]);
}

ToolbarOutcome outcome_of_key(RecordView record) {
    const int chosen = record[converse_data::menu_id];
    if (record[converse_data::key] == key::menu && chosen == converse_data::help_menu_id)
        return ToolbarOutcome::panel_help;
    if (record[converse_data::key] != key::toolbar) return ToolbarOutcome::to_program;

    // After report_fields, NEXT-FLD-ID names the child's field, so the help key is that of the
    // field the user came from. It is tried before the panel's help key, and a push button with
    // the same key does not count.
    if (select_field(record[converse_data::next_fld_id]) && current.field[field_def::help_key] == chosen &&
        current.field[field_def::ctrl_type] != ControlKind::push_button)
        return ToolbarOutcome::field_help;
    if (current.panel[panel_def::help_key] == chosen) return ToolbarOutcome::panel_help;
    // If the help contents cannot be shown, the key goes on to the program.
    if (chosen == converse_data::help_contents_menu_id && show_help(HelpType::contents)) return ToolbarOutcome::resume;
    return ToolbarOutcome::to_program;
}

} // namespace

ToolbarOutcome converse_dialog_subpanel(const Window& child, bool may_switch, RecordView record) {
    const RecordBuffer buffer{converse_data::layout};
    const RecordView toolbar = buffer.view();
    const bool took_input = take_toolbar_input(toolbar);
    set_converse_pointers(record);

    const bool switched = toolbar[converse_data::key] == key::switch_window;
    const bool timed_out = toolbar[converse_data::key] == key::timeout;
    // Compared before the child is activated below, while the current window is still the one
    // switched to.
    const bool left_for_good = switched && may_switch && current.window != child;
    if (!left_for_good) activate_named_window(child[window_def::name]);
    if (!switched && !timed_out) wrap_as_toolbar_key(toolbar);

    // A switch leaves the field words of the child's record as they were.
    if (!switched) report_fields(record, toolbar);
    // Names the child's panel, or that of the third window when input has left for good.
    record.set(converse_data::next_panel, current.window[window_def::panel_name]);
    record.set(converse_data::key, toolbar[converse_data::key]);
    record.set(converse_data::menu_id, toolbar[converse_data::menu_id]);

    if (left_for_good) return ToolbarOutcome::to_program;
    return !took_input || switched || timed_out ? ToolbarOutcome::resume : outcome_of_key(record);
}

} // namespace wyn
