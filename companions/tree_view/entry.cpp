// The library of the editor's tree control: a hosted-control library like any other (docs/outside-libraries.md).
#include "companions/tree_view/tree_window.h"
#include "wyn/hosted_control.h"

namespace wyn::tree_view {
namespace {

// A missing state or a slot of zero leaves the slot as it was. post_event puts the slot into each
// event that it posts.
void note_state(const uint8_t* state) {
    if (state != nullptr && state[hosted_state::slot] != 0) library_slot = state[hosted_state::slot];
}

// The caller chooses TreeItems::set or TreeItems::get through the member pointer. A window that
// has no tree is answered like a request that fails, with return code 1.
void pass_request(HWND window, bool (TreeItems::*access)(RecordView), void* record) {
    const RecordView request = RecordView::of(record);
    TreeItems* const items = items_of(window);
    request.set(record_head::ret_code, items != nullptr && (items->*access)(request) ? 0 : 1);
}

// The runtime asks twice about each event, the second time with the id that it was given.
bool name_event(int event_index, uint8_t* name, int16_t& id) {
    // Only the low byte tells which event is meant: 0x0203 asks for event 3. For an index past the
    // table, name and id stay untouched and serve answers -1.
    const size_t event = LOBYTE(event_index);
    if (event >= tree_protocol::event_names.size()) return false;
    copy_padded({name, event_name_length}, tree_protocol::event_names[event]);
    if (id > control_id::plain) id = static_cast<int16_t>(field_id_of_control(id));
    return true;
}

INT_PTR serve(const HostedControlCall& call) {
    // A positive operation is no operation but the id of a control to be created, so this test has
    // to come before the switch.
    if (const int id = static_cast<int>(call.operation); id > 0)
        return reinterpret_cast<INT_PTR>(create_tree(call.window, id, call.x, call.y, call.width, call.height));
    switch (call.operation) {
    case HostedOperation::start: register_tree_class(); break;
    case HostedOperation::unload: unregister_tree_class(); break;
    case HostedOperation::notify: note_state(static_cast<const uint8_t*>(call.name)); break;
    case HostedOperation::set_property: pass_request(call.window, &TreeItems::set, call.data); break;
    case HostedOperation::get_property: pass_request(call.window, &TreeItems::get, call.data); break;
    case HostedOperation::event_name:
        return name_event(call.x, static_cast<uint8_t*>(call.data), *static_cast<int16_t*>(call.out)) ? 0 : -1;
    default: break;
    }
    return 0;
}

} // namespace

// An exception that got this far would end the process, as noexcept keeps it from passing into the
// caller.
extern "C" INT_PTR hosted_control(HWND window, HostedOperation operation, int32_t x, int32_t y, int32_t width,
                                  int32_t height, void* name, void* data, void* out) noexcept {
    return serve({window, operation, x, y, width, height, name, data, out});
}

} // namespace wyn::tree_view
