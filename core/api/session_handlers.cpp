// The function codes that are about the library as a whole.
#include "core/api/call_api_function.h"
#include "core/api/handlers.h"
#include "core/api/session.h"
#include "core/configuration/configuration.h"
#include "core/panels/editor_hooks.h"
#include "core/panels/memory_dump.h"
#include "wyn/records/buffer.h"

namespace wyn {

ReturnCode handle_end_session(void*) {
    end_library_session();
    return rc::ok;
}

ReturnCode handle_check_old_version(void*) { return rc::not_found; }

// Only the graphic mode exists.
ReturnCode handle_set_text_mode(void*) { return rc::not_found; }

ReturnCode handle_reserve_memory(void*) { return rc::ok; }

ReturnCode handle_get_version(void* record) {
    const RecordView answer = buffer::view(record);
    if (answer[buffer::data].starts_with("DUMPMEM")) dump_memory_blocks();
    copy_bytes(answer.bytes(buffer::data), as_bytes(version_text));
    return rc::ok;
}

ReturnCode handle_edit_panels(void* record) { return run_panel_editor(record); }

// The record is a buffer of calls: each a function code, then its record with its length in place of RET-CODE.
ReturnCode handle_set_multiple(void* record) {
    constexpr size_t word = sizeof(int16_t);
    const Bytes calls = buffer::view(record).bytes(buffer::data);
    for (size_t at = 0; at < calls.size();) {
        // An entry counts once it begins inside the total length.
        const Bytes head{&calls[at], 2 * word};
        const size_t length = as_size(load<int16_t>(head, word));
        if (length < word) break;
        call_api_function(load<Function>(head, 0), &head[word]);
        at += word + length;
    }
    return rc::ok;
}

} // namespace wyn
