#include "core/api/handlers.h"
#include "core/toolbars/toolbar.h"
#include "core/window_lifecycle/activation.h"
#include "core/window_lifecycle/changing.h"
#include "core/window_lifecycle/closing.h"
#include "core/window_lifecycle/opening.h"
#include "core/window_table/window_definition.h"
#include "wyn/records/name_def.h"

namespace wyn {

ReturnCode handle_open_window(void* record) { return open_window(RecordView::of(record)); }
ReturnCode handle_clear_window(void*) { return clear_window_panels(); }
ReturnCode handle_close_window(void*) { return close_window(); }
ReturnCode handle_set_window_def(void* record) { return set_window_def(RecordView::of(record)); }
ReturnCode handle_get_window_def(void* record) { return get_window_def(RecordView::of(record)); }

ReturnCode handle_activate_window(void* record) {
    return activate_named_window(name_def::view(record)[name_def::name]);
}

ReturnCode handle_activate_internal(void* record) { return activate_internal(name_def::view(record)[name_def::name]); }

ReturnCode handle_bring_to_foreground(void* record) {
    return bring_named_window_to_foreground(name_def::view(record)[name_def::name]);
}

ReturnCode handle_deactivate_window(void*) {
    deactivate_window();
    return rc::ok;
}

ReturnCode handle_open_toolbar(void* record) { return open_toolbar(RecordView::of(record)); }
ReturnCode handle_activate_toolbar(void*) { return activate_toolbar(); }
ReturnCode handle_deactivate_toolbar(void*) { return deactivate_toolbar(); }
ReturnCode handle_close_toolbar(void*) { return close_toolbar(); }

ReturnCode handle_display_toolbar(void*) {
    display_toolbar();
    return rc::ok;
}

} // namespace wyn
