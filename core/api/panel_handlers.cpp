#include "core/api/handlers.h"
#include "core/configuration/options.h"
#include "core/display/panel_clearing.h"
#include "core/display/panel_display.h"
#include "core/panels/current.h"
#include "core/panels/panel_definition.h"
#include "core/panels/panel_store.h"
#include "core/panels/program_records.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/window_table.h"
#include "wyn/records/name_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// As PD-WIDTH of GET-PANEL-DEF. Any other negative width also searches every window, but stays in the active one.
constexpr int go_to_panels_window = -1;

Name name_in(void* record) { return name_def::view(record)[name_def::name]; }

const uint8_t* items_in(void* record) { return static_cast<uint8_t*>(record) + sizeof(ReturnCode); }

Panel panel_asked_for(RecordView record) {
    const Name name = record[panel_def::name];
    if (!name.given()) return current.panel;
    const Panel own = loaded_panel(name);
    return own || record[panel_def::width] >= 0 ? own : Panel{find_loaded_object(name, any_window)};
}

} // namespace

ReturnCode handle_set_panel_def(void* record) {
    const RecordView definition = RecordView::of(record);
    const Name name = definition[panel_def::name];
    ensure_internal_window(name);
    const ReturnCode result = set_panel_def(definition);
    if (result == rc::ok) current.window.set(window_def::panel_name, name);
    return result;
}

ReturnCode handle_get_panel_def(void* record) {
    const RecordView definition = RecordView::of(record);
    if (!first_window()) return rc::not_found;
    select_window(first_window());
    const Panel panel = panel_asked_for(definition);
    if (!panel) return rc::not_found;

    const Window window = find_window(panel.owner_window_id());
    if (definition[panel_def::width] == go_to_panels_window && window && window != current.window)
        activate_internal(window[window_def::name]);
    select_panel(panel);
    get_panel_def(definition);
    return rc::ok;
}

ReturnCode handle_write_panel(void*) { return write_panel(); }

ReturnCode handle_copy_panel(void* record) { return copy_panel(name_in(record)); }

ReturnCode handle_load_panel_images(void* record) {
    ensure_internal_window(name_in(record));
    return refresh_image_fields(name_in(record));
}

ReturnCode handle_restore_panel_image(void* record) {
    restore_swapped_panel(name_in(record));
    return rc::ok;
}

ReturnCode handle_read_next_panel(void* record) {
    Name name = name_in(record);
    const ReturnCode result = read_next_panel(name);
    name_def::view(record).set(name_def::name, name);
    return result;
}

ReturnCode handle_display_panel(void* record) { return display_panel_in_front(name_in(record)); }

ReturnCode handle_clear_panel(void* record) { return clear_panel(name_in(record)); }

ReturnCode handle_set_record(void* record) { return set_record(items_in(record), 0); }

ReturnCode handle_clear_overlaid_panels(void* record) { return clear_overlaid_panels(name_in(record)); }

ReturnCode handle_get_tab_count(void*) { return static_cast<ReturnCode>(current.panel.tab_order().size()); }

ReturnCode handle_set_record_by_lang(void* record) { return set_record(items_in(record), language_number()); }

} // namespace wyn
