#include "editor/keys/key_capture.h"

#include "core/api/call_api_function.h"
#include "core/text/numbers.h"
#include "editor/keys/key_names.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/converse_data.h"

namespace wyn::editor {
namespace {

// The input parts alone: the capture reads nothing that the converse writes beyond them.
constexpr Layout capture_layout{{6, 40, 122}, 0, converse_data::view};

} // namespace

void edit_key_code(int field_id, Bytes digits, int occurrence) {
    const Bytes code = slice(digits, 0, key_code_digits);
    const KeyCode former = parse_digits(as_text(code));
    copy_padded(code, key_code_mnemonic(former));
    display_editor_window();

    // The library remembers the record after the call.
    static const RecordBuffer input{capture_layout};
    fill_bytes(input.part(Part::numeric), 0);
    fill_bytes(input.part(Part::character), 0);
    input.set(converse_data::next_fld_id, field_id);
    input.set(converse_data::next_occurs, occurrence);
    input.set(converse_data::mouse_sw, MouseMode::clicks);
    input.set(converse_data::capture_sw, CaptureMode::drag);
    input.set(converse_data::wait_sw, WaitMode::every_key);
    call_api_function(Function::get_input, input);
    const KeyCode pressed = input[converse_data::key];
    copy_padded(code, format_number(pressed > 0 ? pressed : former, key_code_digits));

    // Lets go of the input, on the record as the capture left it.
    input.set(converse_data::capture_sw, CaptureMode::release);
    input.set(converse_data::wait_sw, WaitMode::no_input);
    call_api_function(Function::get_input, input);
}

void edit_key_code(const Dialog& dialog, Bytes digits) {
    const RecordBuffer& input = dialog.record();
    edit_key_code(input[converse_data::last_fld_id], digits, input[converse_data::last_occurs]);
    input.set(converse_data::next_fld_id, input[converse_data::last_fld_id]);
    input.set(converse_data::next_occurs, input[converse_data::last_occurs]);
}

} // namespace wyn::editor
