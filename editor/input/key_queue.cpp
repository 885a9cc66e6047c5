/*
 * Hands a list of key codes to the library as its keyboard buffer.
 */
#include "editor/input/key_queue.h"

#include "core/api/call_api_function.h"
#include "wyn/records/buffer.h"

namespace wyn::editor {

void queue_keys(std::initializer_list<KeyCode> keys) {
    const RecordBuffer record{buffer::layout};
    const ConstBytes codes{reinterpret_cast<const uint8_t*>(keys.begin()), keys.size() * sizeof(KeyCode)};
    // The length counts bytes, not keys, and is what copy_bytes reports as copied.
    record.set(buffer::len, static_cast<int64_t>(copy_bytes(record.bytes(buffer::data), codes)));
    call_api_function(Function::set_keyboard_buffer, record);
}

} // namespace wyn::editor
