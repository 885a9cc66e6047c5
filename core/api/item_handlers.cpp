#include "core/api/handlers.h"
#include "core/groups/groups.h"
#include "core/statics/statics.h"
#include "fields/records/field_definition.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"

namespace wyn {

ReturnCode handle_set_field_def(void* record) {
    set_field_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_field_def(void* record) { return get_field_def(RecordView::of(record)); }

ReturnCode handle_delete_field(void* record) {
    delete_field(RecordView::of(record)[field_def::id]);
    return rc::ok;
}

ReturnCode handle_get_next_field_def(void* record) { return get_next_field_def(RecordView::of(record)); }

ReturnCode handle_set_static_def(void* record) {
    set_static_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_static_def(void* record) { return get_static_def(RecordView::of(record)); }

ReturnCode handle_get_next_static_def(void* record) { return get_next_static_def(RecordView::of(record)); }

ReturnCode handle_delete_static(void* record) { return delete_static(RecordView::of(record)); }

ReturnCode handle_set_group_def(void* record) {
    set_group_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_group_def(void* record) { return get_group_def(RecordView::of(record)); }

ReturnCode handle_delete_group(void* record) {
    delete_group(RecordView::of(record)[group_def::id]);
    return rc::ok;
}

ReturnCode handle_get_next_group_def(void* record) { return get_next_group_def(RecordView::of(record)); }

} // namespace wyn
