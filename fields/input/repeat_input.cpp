#include "fields/input/repeat_input.h"

#include "core/configuration/options.h"
#include "core/converse/group_selection.h"
#include "core/converse/key_classifier.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/groups/groups.h"
#include "core/repeats/occurrence_steps.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/window_table/window_hooks.h"
#include "fields/editing/edit_state.h"
#include "fields/input/field_input.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "fields/records/tab_order.h"
#include "windows/input_hooks.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Where a key takes the cursor.
struct Move {
    // What the converse step has to be told, should the stay in the group end with this move.
    enum class Handover {
        same_action, // it takes the step itself, from `origin`
        destination, // it has no step for this action, and just goes on at `field`
        click,       // its step would lead elsewhere
    };

    Field field; // false: the cursor leaves the group, for the converse step to place
    Handover handover = Handover::same_action;
    Field origin;
    int column_offset = 0;
};

bool holds_highlight(const Field& field) {
    const int group_id = field[field_def::group_id];
    return group_id != 0 && find_group(group_id) && current.group[group_def::select_type] == SelectType::colour_hold;
}

// The cursor's stay in the current repeat group.
class RepeatVisit {
public:
    KeyAction run(bool entering) {
        enter(entering);
        for (;;) {
            const KeyAction action = take_input();
            const Move move = move_for(action);
            take_working_displacements();
            if (action.ends_step() || !is_member_of(move.field, repeat_)) return leave(action, move);
            field_ = move.field;
            column_offset_ = move.column_offset;
        }
    }

private:
    RepeatTabbing tabbing() const { return repeat_[repeat_def::tab_sw]; }
    int cursor_offset() const { return edit_state.cursor_col - field_[field_def::col]; }
    int text_offset() const { return scrolls_horizontally(repeat_) ? converse_record[converse_data::next_hor] : 0; }

    bool returns_to_remembered_row(bool entering) const {
        const int clicked = events.clicked_field_id;
        const bool after_block =
            converse_record[converse_data::key] == key::more && clicked != 0 && clicked != field_.id();
        if (entering && (converse_record[converse_data::next_occurs] != 0 || after_block)) return true;
        return tabbing() == RepeatTabbing::one_row && clicked == 0;
    }

    // A converse that starts in the group keeps the column it was given, or starts at the first character shown;
    // from another field the cursor comes to the beginning of the text.
    int entry_offset(bool entering) const {
        if (!entering) return 0;
        const int given = cursor_offset();
        return given == 0 && scrolls_horizontally(repeat_) ? repeat_[repeat_def::hor_disp] : given;
    }

    void enter(bool entering) {
        column_offset_ = entry_offset(entering);
        const Field old_field = field_;
        const int old_base_id = base_field_id(field_);
        if (returns_to_remembered_row(entering) &&
            select_repeat_field(field_.id(), old_base_id, repeat_[repeat_def::last_occurs],
                                OccurrenceMatch::first_input_from)) {
            field_ = current.field;
            if (field_ != old_field && field_[field_def::base_id] != old_base_id) column_offset_ = 0;
        }
        note_field_left();
        if (repeat_[repeat_def::last_occurs] == 0) repeat_.set(repeat_def::last_occurs, 1);
    }

    void note_field_left() {
        field_left_ = field_;
        converse_record.set(converse_data::last_vert, repeat_[repeat_def::vert_disp]);
        converse_record.set(converse_data::last_hor, repeat_[repeat_def::hor_disp]);
        converse_record.set(converse_data::last_occurs, field_[field_def::occurrence]);
    }

    // The scroll bars work on the converse record while a field has the cursor.
    void take_working_displacements() const {
        set_displacements(repeat_, converse_record[converse_data::next_vert], converse_record[converse_data::next_hor]);
    }

    KeyAction take_input() {
        current.field = field_;
        current.repeat = repeat_;
        converse_record.set(converse_data::next_fld_id, field_.id());
        edit_state.cursor_row = field_[field_def::row];
        edit_state.cursor_col = field_[field_def::col] + column_offset_;

        const KeyAction action = input_by_kind();
        // A selection group may have taken the cursor along its members.
        if (is_member_of(current.field, repeat_) && field_[field_def::group_id] != 0) field_ = current.field;
        current.field = field_;
        current.repeat = repeat_;
        repeat_.set(repeat_def::last_occurs, visible_occurrence(field_));
        if (action.is(Action::more)) converse_record.set(converse_data::menu_id, repeat_[repeat_def::id]);
        else note_field_left();
        take_working_displacements();
        return action;
    }

    KeyAction input_by_kind() const {
        if (events.pending_key == key::more) {
            converse_record.set(converse_data::key, std::exchange(events.pending_key, 0));
            return classify_key();
        }
        if (is_output_only()) {
            focus_panel_window();
            scroll_to_field(current.panel[panel_def::row] + edit_state.cursor_row,
                            current.panel[panel_def::col] + edit_state.cursor_col);
            return read_key_action();
        }
        const int group_id = field_[field_def::group_id];
        if (group_id == 0 || !find_group(group_id)) return input_current_field();
        const int held_row = repeat_[repeat_def::last_occurs];
        if (events.clicked_field_id != 0 && held_row != visible_occurrence(field_) && holds_highlight(field_))
            update_group_choice(GroupChoice::remove, held_row);
        current.field = field_;
        return handle_group_selection();
    }

    Move move_for(KeyAction action) const {
        switch (action.action) {
        case Action::click_field:
            return {current.panel.field(std::abs(events.clicked_field_id)), Move::Handover::same_action, field_,
                    text_offset()};
        case Action::right:
        case Action::tab:
        case Action::auto_skip: return along_tab_order(action.action, Direction::down);
        case Action::left:
        case Action::back_tab: return along_tab_order(action.action, Direction::up);
        case Action::up: return up_or_down(Direction::up);
        case Action::down: return up_or_down(Direction::down);
        case Action::scroll_up:
        case Action::scroll_down: return by_page(action.action);
        case Action::scroll_left:
        case Action::scroll_right:
            if (!scrolls_horizontally(repeat_)) return by_its_flags(action);
            scroll_repeat_by_key(static_cast<ScrollCode>(action.action), 0, false);
            return {field_, Move::Handover::click, field_, text_offset()};
        default: return by_its_flags(action);
        }
    }

    Move by_its_flags(KeyAction action) const {
        if (action.has(key_flag::leave)) return out_of_group(field_);
        return {field_, Move::Handover::same_action, field_, cursor_offset()};
    }

    static Move out_of_group(const Field& origin) { return {{}, Move::Handover::same_action, origin}; }

    // Answers `field_` and leaves the group as it was when there is no occurrence to go to.
    Field to_occurrence(Direction direction, Landing landing) const {
        const int displacement = repeat_[repeat_def::vert_disp];
        Field field = step_to_occurrence(repeat_, field_, direction, landing);
        if (repeat_[repeat_def::vert_disp] != displacement) {
            scroll_repeat();
            converse_record.set(converse_data::next_vert, repeat_[repeat_def::vert_disp]);
        }
        return field;
    }

    // Whether the step to `next` has run off the visible rows, with more occurrences lying that way.
    bool passes_visible_rows(Action action, Direction direction, const Field& next) const {
        const bool skips_on = action == Action::auto_skip && has_ibm_flag(ibm_flag::compatibility_mode);
        if (tabbing() != RepeatTabbing::all_rows && tabbing() != RepeatTabbing::word_wrap && !skips_on) return false;
        const int rows_on = (visible_occurrence(next) - visible_occurrence(field_)) * static_cast<int>(direction);
        if (is_member_of(next, repeat_) && next != field_ && rows_on >= 0) return false;
        const int displacement = repeat_[repeat_def::vert_disp];
        return direction == Direction::up ? displacement > 0 : displacement < last_displacement(repeat_);
    }

    Move along_tab_order(Action action, Direction direction) const {
        // A selection group that is tabbed over as a whole has put its edge there.
        const Field origin = current.panel.field(converse_record[converse_data::next_fld_id]);
        const EventState events_before = events;
        const Field next = current.panel.field(direction == Direction::down ? next_tab_field(origin.id())
                                                                            : previous_tab_field(origin.id()));
        const bool is_arrow = action == Action::left || action == Action::right;
        bool into_subpanel = get_tab_wrap_state() == TabWrap::left_for_subpanel;

        Move move{next, is_arrow ? Move::Handover::destination : Move::Handover::same_action, origin};
        if (passes_visible_rows(action, direction, next)) {
            events = events_before;
            into_subpanel = false;
            move = {to_occurrence(direction, Landing::nearest_field), Move::Handover::click, origin};
        }
        // Whatever the tabbing type, a step into another subpanel is the end of the group: the cursor would
        // otherwise stay where it is, and what the user types next would go to the wrong field.
        const bool tabs_one_row = tabbing() == RepeatTabbing::one_row || tabbing() == RepeatTabbing::word_wrap;
        const bool leaves_row =
            is_member_of(move.field, repeat_) && visible_occurrence(move.field) != visible_occurrence(field_);
        if (into_subpanel || (tabs_one_row && leaves_row && (action == Action::tab || action == Action::back_tab)))
            return out_of_group(end_of_tab_run(repeat_, field_, direction));

        if (action == Action::left) move.column_offset = std::max(move.field[field_def::max_len] - 1, 0);
        if (action == Action::auto_skip && tabbing() == RepeatTabbing::word_wrap) move.column_offset = cursor_offset();
        return move;
    }

    Move up_or_down(Direction direction) const {
        const int rows = repeat_[repeat_def::vert_occ];
        if (repeat_[repeat_def::hor_occ] > 1 && rows <= 1 && tabbing() != RepeatTabbing::one_row)
            return out_of_group(field_);
        const bool down_columns = repeat_[repeat_def::hor_shift] == repeat_def::down_columns;
        const Field next = to_occurrence(direction, down_columns ? Landing::same_column : Landing::first_field);
        const bool panel_goes_on =
            current.panel[panel_def::curs_in_fld] == CursorInField::vertical && rows == repeat_[repeat_def::vert_vis];
        if (!down_columns && next == field_ && panel_goes_on) return out_of_group(field_);
        const bool keeps_column = scrolls_horizontally(repeat_) || tabbing() == RepeatTabbing::word_wrap;
        return {next, Move::Handover::click, field_, keeps_column ? cursor_offset() : 0};
    }

    Move by_page(Action action) const {
        scroll_repeat_by_key(static_cast<ScrollCode>(action), 0, false);
        take_working_displacements();
        if (events.clicked_field_id == 0 && current.window[window_def::sbar_sw] == ScrollBars::repeat)
            select_first_visible_field();
        const int next =
            events.clicked_field_id != 0 ? std::abs(events.clicked_field_id) : first_input_field_of_repeat();
        return {current.panel.field(next), Move::Handover::click, field_,
                scrolls_horizontally(repeat_) ? cursor_offset() : 0};
    }

    // The converse step reports the current field as the one left, and goes on from NEXT-FLD-ID. Only a stay that
    // ends with a scroll or a step to another row is handed over as a click: a key that leaves the group after an
    // earlier scroll still goes where it says.
    KeyAction leave(KeyAction action, const Move& move) const {
        current.field = field_;
        if (!action.is(Action::more) && events.pending_key != key::more && holds_highlight(field_))
            update_group_choice(GroupChoice::draw, repeat_[repeat_def::last_occurs]);
        current.field = field_left_;
        current.repeat = repeat_;
        const bool at_destination = move.handover == Move::Handover::destination;
        converse_record.set(converse_data::next_fld_id, (at_destination ? move.field : move.origin).id());
        if (move.handover != Move::Handover::click) return action;
        events.clicked_field_id = static_cast<int16_t>(move.field.id());
        // The group has done the scrolling; with the window-scroll bit the converse step would scroll the window
        // by a click and send the cursor to the first field in view.
        return {Action::click_field, action.without(key_flag::scroll).flags};
    }

    const Repeat repeat_ = current.repeat;
    Field field_ = current.field; // has the cursor
    Field field_left_;            // the last one that the user was at
    int column_offset_ = 0;
};

} // namespace

KeyAction converse_repeat_group(bool entering) { return RepeatVisit{}.run(entering); }

} // namespace wyn
