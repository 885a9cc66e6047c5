#include "core/api/handlers.h"
#include "core/program_layout/program_layout.h"
#include "core/properties/property_engine.h"
#include "wyn/records/name_def.h"

namespace wyn {

ReturnCode handle_set_property(void* record) { return set_property(RecordView::of(record)); }

ReturnCode handle_get_property(void* record) { return get_property(RecordView::of(record)); }

ReturnCode handle_layout_program_data(void* record) {
    if (name_def::view(record)[name_def::name].empty()) end_layout_set();
    else auto_layout();
    return rc::ok;
}

} // namespace wyn
