#include "core/api/handlers.h"
#include "core/converse/converse_driver.h"
#include "core/panels/current.h"
#include "core/window_lifecycle/activation.h"
#include "wyn/records/name_def.h"

namespace wyn {
namespace {

// The parameter of these functions is the area itself, so it has no return code and no known length.
ReturnCode register_area(void (*set_area)(ProgramArea), void* area) {
    set_area({static_cast<uint8_t*>(area)});
    return rc::untouched;
}

} // namespace

ReturnCode handle_converse_panel(void* record) { return converse_panel(converse_view(record)); }
ReturnCode handle_get_input(void* record) { return get_input(converse_view(record)); }
ReturnCode handle_read_panel(void* record) { return read_panel(name_def::view(record)[name_def::name]); }
ReturnCode handle_activate_panel(void* record) { return activate_panel(name_def::view(record)[name_def::name]); }

ReturnCode handle_display_window(void*) {
    display_current_window();
    return rc::ok;
}

ReturnCode handle_set_panel_fields(void* record) { return register_area(set_panel_fields, record); }
ReturnCode handle_set_panel_colors(void* record) { return register_area(set_panel_colors, record); }
ReturnCode handle_set_panel_types(void* record) { return register_area(set_panel_types, record); }
ReturnCode handle_set_panel_states(void* record) { return register_area(set_panel_states, record); }

ReturnCode handle_get_panel_fields(void* record) {
    constexpr Pointer address{Part::fixed, 0};
    RecordView::plain(record, sizeof(void*)).set(address, current.panel.runtime().field_data.data);
    return rc::untouched;
}

ReturnCode handle_forget_converse_data(void*) {
    converse_state.keep_no_converse_data = true;
    return rc::ok;
}

} // namespace wyn
