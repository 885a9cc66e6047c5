#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "fields/display/field_requests.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_mark.h"
#include "fields/records/field_queries.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// False while its occurrence is scrolled away.
Field field_under(const FieldMark& mark) {
    const Field field = current.panel.field(mark.field_id);
    const Repeat repeat = repeat_of(field);
    return repeat ? repeat_field_at(repeat, mark.field_id, mark.occurrence - repeat[repeat_def::vert_disp]) : field;
}

void show_with_mark(const Field& field, std::optional<MarkRange> range) {
    const Restore selection{current.field, field};
    const Restore marked{mark_field_range, range};
    const WindowDrawing on_window;
    show_field_value();
}

void move_mark_to_current_field(const MarkRange& range) {
    PanelRuntimeArea& runtime = current.panel.runtime();
    const std::optional<FieldMark> old = std::exchange(runtime.items.mark, std::nullopt);
    runtime.mark_shown = false;
    if (old) show_with_mark(field_under(*old), std::nullopt);
    if (range.colour == 0) return;
    const int occurrence = repeat_of(current.field)[repeat_def::vert_disp] + visible_occurrence();
    runtime.items.mark = FieldMark{base_field_id(), occurrence, range};
    runtime.mark_shown = true;
    show_with_mark(current.field, range);
}

bool lies_in(MarkScope scope, const Field& field) {
    if (scope == MarkScope::panel || field[field_def::repeat_id] == 0) return true;
    return is_member_of(field, current.repeat) && (scope != MarkScope::current_field || field == current.field);
}

void scroll_to_occurrence(int occurrence) {
    current.repeat.set(repeat_def::vert_disp, std::clamp(occurrence - 1, 0, last_displacement(current.repeat)));
    scroll_repeat();
}

} // namespace

void redraw_field_mark(MarkScope scope) {
    const std::optional<FieldMark> mark = current.panel.runtime().items.mark;
    if (!mark) return;
    if (const Field field = field_under(*mark); lies_in(scope, field)) show_with_mark(field, mark->range);
}

ReturnCode mark_field(RecordView request) {
    FieldFound found = select_field_occurrence(request);
    if (found == FieldFound::scrolled_away) {
        scroll_to_occurrence(request[field_def::occurrence]);
        found = select_field_occurrence(request);
    }
    if (found != FieldFound::visible) return rc::not_found;
    const int start = request[field_def::prog_off];
    const bool within_rows =
        start == static_cast<int>(MarkScope::current_repeat) || start == static_cast<int>(MarkScope::current_field);
    if (start < 0) redraw_field_mark(within_rows ? static_cast<MarkScope>(start) : MarkScope::panel);
    else move_mark_to_current_field({start, request[field_def::prog_len], request[field_def::colr]});
    return rc::ok;
}

} // namespace wyn
