#include "core/converse/group_selection.h"

#include "controls/field_controls/button_control.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_groups.h"
#include "fields/editing/edit_state.h"
#include "fields/input/field_input.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/output_state.h"
#include "fields/records/program_selection.h"
#include "fields/records/selection_state.h"
#include "fields/records/tab_order.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

Field clicked_field() { return current.panel.field(std::abs(events.clicked_field_id)); }

void show_selected(const Field& field, bool on) {
    const Restore selection{current.field, field};
    set_item_selected(on, field[field_def::occurrence]);
    if (field[field_def::ctrl_type] == ControlKind::radio_button) set_button_check(on);
}

// The cursor's stay among the members of one occurrence of the current group.
class GroupVisit {
public:
    KeyAction run() {
        if (is_automatic()) choose_on_entry();
        else if (highlights_choice(group_)) update_group_choice(GroupChoice::draw, occurrence_);

        KeyAction action;
        do {
            if (is_automatic()) move_selection_to(member_);
            action = input_member();
        } while (goes_on_after(action));
        leave();
        return action;
    }

private:
    bool is_automatic() const { return group_[group_def::select_type] == SelectType::automatic; }
    bool has_member(const Field& field) const { return is_member(field, group_, occurrence_); }
    bool in_repeat() const { return member_[field_def::repeat_id] != 0; }
    bool arrows_move_within() const {
        const TabWithin within = group_[group_def::tab_within];
        return within == TabWithin::no || within == TabWithin::tab_and_arrow;
    }

    void choose_on_entry() {
        Field marked; // by the program
        for (const Field& field : members_of_occurrence(group_, occurrence_)) {
            current.field = field;
            const int selected = is_item_selected();
            if (selected != 0) selected_ = field;
            if (selected_list_entry(1, selected) != 0) marked = field;
        }
        const bool clicked = events.clicked_field_id != 0;
        const Field chosen = has_member(clicked_field()) ? clicked_field() : !clicked && marked ? marked : selected_;
        if (takes_cursor(chosen)) member_ = chosen;
    }

    void move_selection_to(const Field& field) {
        if (field == selected_) return;
        if (selected_) show_selected(selected_, false);
        show_selected(field, true);
        selected_ = current.field = field;
        finish_field_exit({}, true);
        if (returns_when_selected(field)) events.pending_key = key::select;
    }

    void select_single(KeyAction action) {
        if (sync_group_selection() != member_.id()) finish_field_exit(action, true);
        show_selected(member_, true);
    }

    KeyAction input_member() {
        current.field = member_;
        current.group = group_;
        next_ = step_origin_ = member_;
        converse_record.set(converse_data::next_fld_id, member_.id());

        const YesNo changed_before = converse_record[converse_data::chg_sw];
        converse_record.set(converse_data::chg_sw, YesNo::unset);
        const KeyAction action = input_current_field();
        const bool changed = converse_record[converse_data::chg_sw] == YesNo::yes;
        if (!changed) converse_record.set(converse_data::chg_sw, changed_before);
        current.field = member_;
        current.group = group_;

        if (action.is(Action::select) && group_[group_def::select_type] == SelectType::single) select_single(action);
        return is_arrow_within(action) ? follow_arrow(action, changed) : action;
    }

    bool is_arrow_within(KeyAction action) const {
        if (!arrows_move_within()) return false;
        const bool vertical = action.is(Action::up) || action.is(Action::down);
        if (action.has(key_flag::in_field)) return vertical || action.is(Action::left) || action.is(Action::right);
        const bool panel_moves_vertically = current.panel[panel_def::curs_in_fld] == CursorInField::vertical;
        return vertical && action.has(key_flag::leave) && !in_repeat() &&
               (!panel_moves_vertically || group_[group_def::bor_type] != Border::none);
    }

    KeyAction follow_arrow(KeyAction arrow, bool changed) {
        const KeyAction exit = finish_field_exit(key_action::leave(arrow.action), changed);
        next_ = neighbour(arrow.is(Action::left) || arrow.is(Action::up) ? -1 : 1);
        events.clicked_field_id = static_cast<int16_t>(next_.id());
        return {Action::click_field, exit.flags};
    }

    // In the order of the group's list, and round its ends.
    Field neighbour(int direction) const {
        const Restore selection{current.field};
        const std::vector<int> ids = group_member_ids(group_);
        const int count = static_cast<int>(ids.size());
        const int start = static_cast<int>(std::ranges::find(ids, base_field_id(member_)) - ids.begin());
        for (int step = 1; step <= count; ++step) {
            const int id = ids[(start + count + direction * step) % count];
            const bool found = in_repeat()
                                   ? select_repeat_field(id, id, std::max(occurrence_, 1), OccurrenceMatch::exact)
                                   : select_field(id);
            if (found && !is_output_only()) return current.field;
        }
        return member_;
    }

    // False when the step is the converse's to take.
    bool follow_tab(KeyAction action) {
        const bool backward = action.is(Action::back_tab);
        if (group_[group_def::tab_within] == TabWithin::no && !action.is(Action::auto_skip)) {
            const int edge = backward ? first_input_field_of_group() : last_tab_field_of_group();
            if (edge != 0) step_origin_ = current.panel.field(edge);
        }
        const int from = step_origin_.id();
        next_ = current.panel.field(backward ? previous_tab_field(from) : next_tab_field(from));
        return next_ != step_origin_ && get_tab_wrap_state() == TabWrap::none;
    }

    bool goes_on_after(KeyAction action) {
        if (action.is(Action::tab) || action.is(Action::auto_skip) || action.is(Action::back_tab)) {
            if (!follow_tab(action)) return false;
        } else if (!action.has(key_flag::in_field) && next_ == member_) {
            if (action.has(key_flag::leave) && (events.clicked_field_id == 0 || in_repeat())) return false;
            if (events.clicked_field_id != 0) next_ = clicked_field();
        }
        if (!has_member(next_) || action.has(key_flag::to_program)) return false;
        if (action.has(key_flag::program_exit) && !is_automatic()) return false;
        if (next_ != member_) {
            edit_state.cursor_row = next_[field_def::row];
            edit_state.cursor_col = next_[field_def::col];
        }
        member_ = next_;
        return true;
    }

    // The converse takes the last step itself, from NEXT-FLD-ID.
    void leave() {
        current.field = member_;
        current.group = group_;
        converse_record.set(converse_data::next_fld_id, step_origin_.id());
        const bool scrolled =
            in_repeat() && converse_record[converse_data::next_vert] != repeat_of(member_)[repeat_def::vert_disp];
        if (highlights_choice(group_) && !scrolled) update_group_choice(GroupChoice::remove, occurrence_);
    }

    const Group group_ = current.group;
    const int occurrence_ = current.field[field_def::occurrence];
    Field member_ = current.field; // has the cursor
    Field selected_;               // of an automatic group
    Field next_;
    Field step_origin_; // a Tab that leaves the whole group starts from its edge
};

} // namespace

KeyAction handle_group_selection() { return GroupVisit{}.run(); }

std::optional<KeyAction> group_mnemonic_field(int key) {
    for (const int id : group_member_ids(current.group)) {
        const Field member = current.panel.field(id);
        if (static_cast<uint8_t>(member[field_def::mnemonic]) != key || !takes_cursor(member)) continue;
        events.clicked_field_id = static_cast<int16_t>(id);
        events.pending_key = key::select;
        return key_action::leave(Action::click_field);
    }
    return {};
}

} // namespace wyn
