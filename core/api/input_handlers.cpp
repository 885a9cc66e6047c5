#include "controls/mouse/mouse_shapes.h"
#include "core/api/handlers.h"
#include "windows/classes/window_classes.h"
#include "windows/keyboard/keyboard.h"
#include "wyn/records/buffer.h"

namespace wyn {

// The shape's code comes in the word that takes the return code.
ReturnCode handle_set_mouse_shape(void* record) {
    return set_mouse_shape(RecordView::plain(record, sizeof(ReturnCode))[record_head::ret_code]);
}

ReturnCode handle_set_mouse_file(void* record) { return set_mouse_file(buffer::view(record)[buffer::data]); }

ReturnCode handle_set_keyboard_buffer(void* record) {
    set_keyboard_buffer(buffer::view(record).bytes(buffer::data));
    return rc::ok;
}

// The record is the window's handle and nothing else.
ReturnCode handle_set_host_window(void* record) {
    set_host_window(RecordView::plain(record, sizeof(HWND))[Value<HWND>{Part::fixed, 0}]);
    return rc::untouched;
}

} // namespace wyn
