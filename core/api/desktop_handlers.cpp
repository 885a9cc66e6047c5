#include "core/api/handlers.h"
#include "core/text/text.h"
#include "windows/desktop/clipboard.h"
#include "windows/desktop/notify_icon.h"
#include "windows/desktop/programs.h"
#include "windows/desktop/screen_effects.h"
#include "windows/dialogs/common_dialogs.h"
#include "windows/dialogs/find_dialog.h"
#include "windows/dialogs/message_box.h"
#include "wyn/records/buffer.h"
#include "wyn/records/clipboard_data.h"
#include "wyn/records/file_def.h"
#include "wyn/records/message_data.h"
#include "wyn/records/static_def.h"

namespace wyn {

ReturnCode handle_display_message(void* record) {
    display_message(message_data::view(record));
    return rc::ok;
}

ReturnCode handle_set_clipboard(void* record) { return set_clipboard(clipboard_data::view(record)); }

ReturnCode handle_get_clipboard(void* record) { return get_clipboard(clipboard_data::view(record)); }

ReturnCode handle_query_font(void* record) { return query_font(RecordView::of(record)); }

ReturnCode handle_query_color(void* record) { return query_color(RecordView::of(record)); }

ReturnCode handle_query_file(void* record) { return query_file(file_def::view(record)); }

ReturnCode handle_execute_program(void* record) {
    return run_program(trimmed(buffer::view(record)[buffer::data])) ? rc::ok : rc::not_found;
}

ReturnCode handle_execute_file(void* record) {
    execute_file(buffer::view(record)[buffer::data]);
    return rc::ok;
}

ReturnCode handle_text_hook(void*) { return rc::ok; }

ReturnCode handle_set_notify_icon(void* record) {
    set_notify_icon(buffer::view(record)[buffer::data]);
    return rc::ok;
}

ReturnCode handle_find_text(void* record) {
    const RecordView request = buffer::view(record);
    find_text_dialog(request[record_head::ret_code], request.bytes(buffer::data));
    return rc::ok;
}

ReturnCode handle_invert_rectangle(void* record) {
    const RecordView area = RecordView::of(record);
    xor_rectangle(area[static_def::row], area[static_def::col], area[static_def::width], area[static_def::height]);
    return rc::ok;
}

} // namespace wyn
