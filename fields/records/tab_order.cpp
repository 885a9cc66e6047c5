#include "fields/records/tab_order.h"

#include "core/panels/image_editing.h"
#include "core/window_table/container_hooks.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/field_selection.h"
#include "fields/records/output_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

TabWrap tab_wrap_state = TabWrap::none;

// The tab position of the nearest field in front of this one, by row and column, that has one; 0 for none.
int position_of_preceding_field(const Field& field) {
    const IdList order = field.panel().field_order();
    const IdList tabs = field.panel().tab_order();
    const int number = order.position_of(field.id());
    if (number <= 1) return 0;
    if (const int position = tabs.position_of(order.at(number - 1))) return position;

    // A long run of labels must not cost a search of the tab order for each.
    std::vector<int16_t> positions(max_field_id + 1);
    for (int position = tabs.size(); position >= 1; --position)
        if (const int id = tabs.at(position); id > 0 && id <= max_field_id)
            positions[id] = static_cast<int16_t>(position);
    for (int earlier = number - 2; earlier >= 1; --earlier)
        if (const int id = order.at(earlier); id > 0 && id <= max_field_id && positions[id] != 0) return positions[id];
    return 0;
}

// A field that follows a member of another group is not to split that group's run.
int position_past_group(const Field& field, int group_id, int position) {
    const IdList tabs = field.panel().tab_order();
    const auto field_at = [&](int at) { return field.panel().field(tabs.at(at)); };
    for (; position <= tabs.size(); ++position) {
        while (field_at(position)[field_def::group_id] == group_id) ++position;
        const Field other = field_at(position);
        if (position > tabs.size() || (other && other.place().offset >= field.place().offset)) break;
    }
    return position;
}

int natural_position(const Field& field) {
    const int preceding = position_of_preceding_field(field);
    const int group_id = field.panel().field(field.panel().tab_order().at(preceding))[field_def::group_id];
    if (group_id == 0 || group_id == field[field_def::group_id]) return preceding + 1;
    return position_past_group(field, group_id, preceding + 1);
}

bool place_in_tab_order(const Field& field, int position) {
    const IdList tabs = field.panel().tab_order();
    if (position <= tabs.size() && tabs.at(position) == 0) tabs.set(position, field.id());
    else if (!insert_in_list(field.panel(), Area::tab_order, position, field.id())) return false;
    field.set(field_def::tab_num, position);
    return true;
}

bool is_tab_stop(int id) { return select_field(id) && !current.field[field_def::no_tab_stop] && !is_output_only(); }

// At either end of the list.
bool may_wrap(bool backward) {
    const CursorWrap wrap = current.panel[panel_def::curs_wrap];
    if (tab_focus_state(true) == TabFocus::wanted || wrap == CursorWrap::none) return false;
    if (subpanel_field_step(backward)) {
        tab_wrap_state = TabWrap::left_for_subpanel;
        return false;
    }
    if (wrap == CursorWrap::wrap_and_report) tab_wrap_state = TabWrap::wrapped;
    return true;
}

int step_in_tab_order(int from_id, bool backward) {
    tab_wrap_state = TabWrap::none;
    const Restore keep{current.field};
    // Asking whether a field takes input may change the list.
    const std::vector<int> ids = current.panel.tab_order().ids();
    if (ids.empty()) return 0;

    const int count = static_cast<int>(ids.size());
    const int start = std::max(tab_order_index(from_id) - 1, 0);
    const int first = backward ? count - 1 : 0;
    int index = start;
    for (int step = 0; step < count; ++step) {
        index += backward ? -1 : 1;
        const bool at_end = index < 0 || index >= count;
        if (at_end && !may_wrap(backward)) break;
        if (at_end || tab_focus_state(false) == TabFocus::held) index = first;
        if (is_tab_stop(ids[index])) return ids[index];
    }
    return ids[start];
}

} // namespace

int tab_order_index(int id) { return id == 0 ? 0 : current.panel.tab_order().position_of(id); }

void add_field_to_tab_order(const Field& field) {
    if (!field) return;
    const int wanted = field[field_def::tab_num];
    if (!place_in_tab_order(field, wanted > 0 ? wanted : natural_position(field)))
        place_in_tab_order(field, field.panel().tab_order().size() + 1);
}

void remove_from_tab_order(const Field& field) {
    if (field.id() == 0) return;
    while (const int position = field.panel().tab_order().position_of(field.id()))
        remove_from_list(field.panel(), Area::tab_order, position);
    field.set(field_def::tab_num, 0);
}

void move_in_tab_order(const Field& field, int position) {
    if (field.panel().tab_order().position_of(field.id()) == position) return;
    remove_from_tab_order(field);
    field.set(field_def::tab_num, position);
    add_field_to_tab_order(field);
}

void move_behind_in_tab_order(const Field& field, const Field& previous) {
    if (field == previous) return;
    // Taking the field out moves the other up, when it stood behind.
    const IdList tabs = field.panel().tab_order();
    const int own = tabs.position_of(field.id());
    const int other = tabs.position_of(previous.id());
    move_in_tab_order(field, own != 0 && own < other ? other : other + 1);
}

int next_tab_field(int from_id) { return step_in_tab_order(from_id, false); }

int previous_tab_field(int from_id) { return step_in_tab_order(from_id, true); }

TabWrap get_tab_wrap_state() { return tab_wrap_state; }

} // namespace wyn
