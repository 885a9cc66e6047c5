// The function codes for printing and for hosted controls.
#include "controls/hosted/hosted_controls.h"
#include "controls/printing/print_panel.h"
#include "controls/printing/snapshots.h"
#include "controls/printing/window_capture.h"
#include "core/api/handlers.h"
#include "fields/records/field_selection.h"
#include "wyn/records/name_def.h"
#include "wyn/records/ocx_parm.h"
#include "wyn/records/print_request.h"

namespace wyn {

ReturnCode handle_print_panel_dc(void* record) {
    const RecordView items = print_request::view(record);
    PrintPanelRequest request{items[print_request::dc], items[print_request::reference_dc], {}};
    if (request.dc == nullptr) {
        request.dc = items[print_request::second_dc];
        if (items[print_request::use_origin] != 0)
            request.origin = {items[print_request::row], items[print_request::col]};
    }
    print_panel_to_dc(request);
    return rc::untouched;
}

ReturnCode handle_set_ocx(void* record) {
    const RecordView request = RecordView::of(record);
    if (request[ocx_parm::id] == 0 && request[ocx_parm::options] == ocx_parm::set_mode) {
        set_hosted_mode();
        return rc::ok;
    }
    return select_field(request[ocx_parm::id]) ? set_hosted_property(record) : rc::not_found;
}

ReturnCode handle_get_ocx(void* record) {
    return select_field(RecordView::of(record)[ocx_parm::id]) ? get_hosted_property(record) : rc::not_found;
}

ReturnCode handle_print_screen(void* record) {
    print_screen(name_def::view(record)[name_def::name]);
    return rc::ok;
}

ReturnCode handle_snapshot_fields(void* record) {
    return snapshot_image_fields(static_cast<SnapshotStep>(null_parm::view(record)[record_head::ret_code]));
}

} // namespace wyn
