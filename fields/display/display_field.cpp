#include "controls/field_controls/control_state.h"
#include "controls/field_controls/field_control.h"
#include "controls/field_controls/list_selection.h"
#include "controls/images/image_loading.h"
#include "core/converse_record/converse_record.h"
#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/display/field_requests.h"
#include "fields/records/display_hooks.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_selection.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "windows/context/drawing.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

bool is_kind(ControlKind kind) { return current.field[field_def::ctrl_type] == kind; }

bool asks_for_redraw(RecordView request) { return request[field_def::output] == Protection::redraw; }

// The request's value, once a picture that is to be read again has been dropped from the cache.
std::string requested_value(RecordView request) {
    std::string value{request[field_def::initial_val]};
    const bool is_picture =
        is_kind(ControlKind::image) && current.field[field_def::type] <= FieldType::bitmap_check_box;
    if (!is_picture || !asks_for_redraw(request)) return value;
    std::string present = field_display_text().text;
    release_image(slice(present, current.field[field_def::item_len] == 0 ? image_value_start : 0));
    return trimmed(value).empty() ? present : value;
}

// Empty when the value is too short to stand for the program's.
Bytes as_program_value(std::string& value) {
    const int own_length = current.field[field_def::prog_len];
    if (std::ssize(value) < own_length) return {};
    return slice(as_writable_bytes(value), 0, as_size(own_length != 0 ? own_length : field_data_length()));
}

SuppliedData supplied_by(RecordView request, std::string& value) {
    SuppliedData data{current.field, as_program_value(value), request[field_def::colr], std::nullopt};
    if (request[field_def::output] != Protection::no_type_area)
        data.type = static_cast<uint8_t>(request[field_def::output]);
    return data;
}

void clear_radio_group() {
    const Restore selection{current};
    const int group_id = current.field[field_def::group_id];
    if (is_kind(ControlKind::radio_button) && group_id != 0 && find_group(group_id)) sync_group_selection();
}

void show_as_single_field() {
    const Restore mode{converse_state.save_mode, SaveMode::display_field};
    show_field_value();
}

// Leaves the request's colour and type in force, and the field with its own value again.
void show_from_request(RecordView request, std::string value) {
    const bool tells_program = request[field_def::value_from_record] && !value.empty();
    if (tells_program) clear_radio_group();
    supplied_data = supplied_by(request, value);
    show_as_single_field();
    const Bytes shown = std::exchange(supplied_data.value, {});
    if (tells_program) copy_bytes(field_data_address(), shown);
}

void select_requested_items(RecordView request) {
    const std::string_view items = request[field_def::initial_val];
    const Usage usage = current.field[field_def::curs_skip];
    const bool takes_several = usage == Usage::list_multi_sorted || usage == Usage::list_multi_unsorted;
    if (takes_several && std::ssize(items) >= current.field[field_def::prog_len]) select_list_items(items);
    if (request[field_def::select_item_prog_off]) select_list_index(request[field_def::prog_off]);
}

void repaint(bool asked_to_redraw) {
    if (asked_to_redraw) redraw_field_control();
    if (!is_kind(ControlKind::image) || (asked_to_redraw && field_control_handle() != nullptr)) return;
    if (asked_to_redraw) current.field.set_state(field_state::shown, false);
    refresh_current_field();
}

} // namespace

FieldFound select_field_occurrence(RecordView request) {
    const int id = request[field_def::id];
    if (!select_field(id != 0 ? id : find_field_by_name(request[field_def::name]))) return FieldFound::missing;
    const Repeat repeat = repeat_of(current.field);
    if (!repeat) return FieldFound::visible;
    current.repeat = repeat;
    if (is_scroll_bar_field()) return FieldFound::visible;
    // Occurrence 0 stands for the first; one before it is no occurrence at all.
    const int occurrence = request[field_def::occurrence];
    const int row = (occurrence == 0 ? 1 : occurrence) - repeat[repeat_def::vert_disp];
    const Field shown = repeat_field_at(repeat, base_field_id(), row);
    current.field = shown ? shown : current.field.base();
    return shown ? FieldFound::visible : FieldFound::scrolled_away;
}

ReturnCode display_field(RecordView request) {
    if (select_field_occurrence(request) != FieldFound::visible) return rc::not_found;
    const WindowDrawing on_window;
    const Restore programs_own_areas{supplied_data};
    std::string value = requested_value(request);
    if (current.panel.runtime().field_data && !request[field_def::value_from_record]) show_as_single_field();
    else show_from_request(request, std::move(value));
    if (is_kind(ControlKind::list_box)) select_requested_items(request);
    repaint(asks_for_redraw(request));
    return rc::ok;
}

} // namespace wyn
