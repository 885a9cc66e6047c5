#include "controls/hosted/hosted_controls.h"

#include "controls/field_controls/field_control.h"
#include "controls/hosted/control_libraries.h"
#include "controls/hosted/control_name.h"
#include "controls/images/picture_name.h"
#include "core/converse_record/converse_record.h"
#include "core/files/search_path.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "core/panels/edited_panel.h"
#include "core/window_table/window_hooks.h"
#include "fields/records/display_hooks.h"
#include "windows/context/handles.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/ocx_parm.h"

namespace wyn {
namespace {

struct CreateBlock {
    int16_t paints_into_context = 0; // out
    int16_t data_length = 0;
};

// For events that do not say which control they come from.
int16_t last_control_id = 0;

ControlLibrary library_of(const Field& field) { return ControlLibrary{field[field_def::hosted_library]}; }

HWND call_create(const ControlLibrary& library, const Field& field, ControlName control, CreateBlock& block) {
    const int id = (field[field_def::colr] != 0 ? control_id::coloured : control_id::plain) + field.id();
    const ControlPlace place = field_control_place(field);
    const HWND parent = window_handle();
    block = {0, static_cast<int16_t>(control.rest.size())};
    return reinterpret_cast<HWND>(library.call({parent, static_cast<HostedOperation>(id), place.x, place.y, place.width,
                                                place.height, control.name.data(), control.rest.data(), &block}));
}

// A name that the library cannot use may be that of a file on our search path.
HWND create_window(const ControlLibrary& library, const Field& field, ControlName control, CreateBlock& block) {
    if (const HWND window = call_create(library, field, control, block)) return window;
    const auto path = find_file_on_path(control.name);
    if (!path) return nullptr;
    control.name = *path;
    return call_create(library, field, control, block);
}

ReturnCode pass_property(HostedOperation operation, void* record) {
    const Field field = current.field;
    if (!field.has_state(field_state::shown | field_state::hosted_control_made)) show_field_value();
    const ControlLibrary library = library_of(field);
    if (!library) return rc::ok;
    library.use();
    library.call({.window = field_control_handle(field), .operation = operation, .data = record});
    return RecordView::plain(record, sizeof(ReturnCode))[record_head::ret_code];
}

// Some callers store their words high byte first, which shows in a LEN-LEN that begins with 0.
bool ocx_option_pump_flag(const void* record) {
    constexpr size_t least_len_len = 12;
    const uint8_t* lens = static_cast<const uint8_t*>(record) + record_head::lens_offset;
    const uint8_t* low_bytes = lens[0] == 0 ? lens + 1 : lens;
    const size_t len_len = low_bytes[0];
    return len_len >= least_len_len && (low_bytes[len_len + ocx_parm::options.offset] & ocx_parm::pump_after_set) != 0;
}

} // namespace

void create_hosted_control(std::string_view value) {
    const Field field = current.field;
    const FontRecord font = current_font;
    field.set_state(field_state::hosted_control_made, true);
    field.set(field_def::hosted_library, 0);
    store_field_control_handle(field, nullptr);

    const auto control =
        read_control_name(value, field[field_def::hosted_program_value] ? 0 : as_size(field[field_def::item_len]));
    const ControlLibrary library = control ? ControlLibrary::load(control->code) : ControlLibrary{};
    if (!library) return;
    library.use();
    field.set(field_def::hosted_library, static_cast<uint8_t>(library.slot()));

    const bool designing = is_being_edited(field.panel());
    if (designing) library.set_designing(true);
    CreateBlock block;
    const HWND window = create_window(library, field, *control, block);
    if (designing) library.set_designing(false);
    if (window == nullptr) return;

    store_field_control_handle(field, window);
    library.adopt(window);
    if (block.paints_into_context != 0) field.set(field_def::paints_into_context, true);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.handle()), FALSE);
}

void paint_hosted_control(std::string_view value, HDC dc) {
    const Field field = current.field;
    const int item_len = field[field_def::item_len];
    std::string rest{slice(value, item_len > 0 ? as_size(item_len) : short_name_length)};
    library_of(field).call(
        {.window = field_control_handle(field), .operation = HostedOperation::paint, .data = rest.data(), .out = &dc});
    field.set(field_def::paints_into_context, false);
}

ReturnCode set_hosted_property(void* record) {
    const Field field = current.field;
    const ReturnCode result = pass_property(HostedOperation::set_property, record);
    if (library_of(field) && ocx_option_pump_flag(record)) pump_pending_messages();
    return result;
}

ReturnCode get_hosted_property(void* record) { return pass_property(HostedOperation::get_property, record); }

bool has_hosted_control(const Field& field) { return library_of(field) && field_control_handle(field) != nullptr; }

bool pretranslate_hosted_message(MSG& message) {
    return ControlLibrary::loaded("NET").call({.operation = HostedOperation::pretranslate, .name = &message}) != 0;
}

void forward_control_notification(HWND window, LPARAM l) {
    ControlLibrary::last_used().call(
        {.window = window, .operation = HostedOperation::notify, .data = reinterpret_cast<void*>(l)});
}

bool query_control_event(int16_t& id, int event_index, EventName& name) {
    if (id == combo_drop_down_event) {
        id = converse_record[converse_data::last_fld_id];
        copy_padded(as_writable_bytes(name), event_index == 0 ? "ComboDropDown" : "");
        return true;
    }
    const int named_slot = event_index >> 8;
    const ControlLibrary library = named_slot > 0 ? ControlLibrary{named_slot} : ControlLibrary::last_used();
    if (!library) return false;
    library.use();
    const INT_PTR result = library.call({.window = window_handle(),
                                         .operation = HostedOperation::event_name,
                                         .x = event_index,
                                         .data = name.data(),
                                         .out = &id});
    if (id > 0) last_control_id = id;
    else id = last_control_id;
    return result == 0;
}

} // namespace wyn
