#include "core/api/handlers.h"
#include "core/repeats/repeat_definition.h"
#include "core/repeats/repeat_paging.h"
#include "wyn/records/repeat_def.h"

namespace wyn {

ReturnCode handle_set_repeat_def(void* record) {
    set_repeat_def(RecordView::of(record));
    return rc::ok;
}

ReturnCode handle_get_repeat_def(void* record) { return get_repeat_def(RecordView::of(record)); }

ReturnCode handle_get_next_repeat_def(void* record) { return get_next_repeat_def(RecordView::of(record)); }

ReturnCode handle_delete_repeat(void* record) {
    delete_repeat(RecordView::of(record)[repeat_def::id]);
    return rc::ok;
}

ReturnCode handle_set_repeat_ext(void* record) { return set_repeat_ext(RecordView::of(record)); }

ReturnCode handle_get_repeat_ext(void* record) { return get_repeat_ext(RecordView::of(record)); }

} // namespace wyn
