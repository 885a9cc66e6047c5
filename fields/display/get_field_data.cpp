#include "controls/field_controls/combo_control.h"
#include "controls/field_controls/entry_control.h"
#include "controls/field_controls/list_selection.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/display/field_requests.h"
#include "fields/records/field_kinds.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/output_state.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// A request may go on from where the one before it stopped.
std::string selected_items(RecordView request, size_t capacity, ListKind kind) {
    const bool paging = request[field_def::items_from_prog_num];
    const int first = paging && request[field_def::prog_num] != 0 ? request[field_def::prog_num] : 1;
    std::string items = read_list_multi_selection(capacity, kind, first);
    if (paging)
        request.set(field_def::prog_num,
                    first + std::ssize(items) / std::max<int>(current.field[field_def::item_len], 1));
    return items;
}

std::string list_value(RecordView request, size_t capacity) {
    const ListKind kind = list_kind_of(field_initial_text());
    const Usage usage = current.field[field_def::curs_skip];
    std::string value;
    if (request[field_def::item_under_mouse]) value = read_list_item_at_cursor(kind).text;
    else if (usage == Usage::list_multi_sorted || usage == Usage::list_multi_unsorted)
        value = selected_items(request, capacity, kind);
    else value = read_list_selection(kind).text;
    request.set(field_def::prog_off, last_list_item_index());
    return value;
}

std::string choice_value(size_t length) {
    const std::string_view discrete = current.field[field_def::disc_vals];
    const std::string_view value = slice(discrete, is_item_selected() != 0 ? 0 : length, length);
    return value.empty() ? std::string{} : padded(value, length);
}

std::string value_of_field(RecordView request, size_t capacity, FieldFound found) {
    const size_t length = as_size(field_data_length());
    if (capacity < length && !is_multiline_field()) return {};
    const auto present_text = [&] { return field_display_text().text.substr(0, length); };
    switch (current.field[field_def::ctrl_type]) {
    case ControlKind::list_box: return found == FieldFound::visible ? list_value(request, capacity) : present_text();
    case ControlKind::entry:
        return is_multiline_field() && found == FieldFound::visible ? get_control_text(capacity + 1) : present_text();
    case ControlKind::combo_box:
        if (found == FieldFound::visible) request.set(field_def::prog_off, get_combo_selection());
        return present_text();
    case ControlKind::custom: return present_text();
    case ControlKind::image:
        return is_hosted_control() && current.field[field_def::hosted_program_value] ? present_text() : std::string{};
    case ControlKind::radio_button:
    case ControlKind::check_box: return choice_value(length);
    default: return {};
    }
}

} // namespace

ReturnCode get_field_data(RecordView request) {
    const FieldFound found = select_field_occurrence(request);
    if (found == FieldFound::missing) return rc::not_found;

    // An occurrence that is scrolled away is read as if it were the first row.
    const int occurrence = std::max<int>(request[field_def::occurrence], 1);
    std::optional<DisplacedRepeat> displaced;
    if (found == FieldFound::scrolled_away)
        displaced.emplace(current.repeat, occurrence - 1, current.repeat[repeat_def::hor_disp]);
    const bool exists = !displaced || occurrence <= occurrence_count(current.repeat);

    const Bytes target = request.bytes(field_def::initial_val);
    const std::string value = exists ? value_of_field(request, target.size(), found) : std::string{};
    copy_padded(target, value);
    request.set(field_def::initial_val.length(), std::min(std::ssize(value), std::ssize(target)));
    request.set(field_def::output, effective_output_state());
    return rc::ok;
}

} // namespace wyn
