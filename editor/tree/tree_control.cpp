/*
 * Turns operations on the tree into SET-OCX and GET-OCX requests for one field of the tree window.
 * `request_for` fills the record, `send` selects the tree's panel for the length of the call, and
 * `get_node` reads the answer out of the same record. The control keeps a current level and node
 * of its own, so the order of calls matters: `insert`, `go_to` and `remove_current` act where
 * `set_level` or an earlier move has left it.
 */
#include "editor/tree/tree_control.h"

#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/window_table/window_table.h"
#include "editor/items/definitions.h"
#include "editor/windows/editor_windows.h"

namespace wyn::editor::tree {
namespace {

using tree_protocol::Property;

bool select_tree_panel() { return select_window_by_name(window_name::tree) && select_window_panel(); }

RecordBuffer request_for(Property property, int index = 0) {
    RecordBuffer request{tree_protocol::request_layout};
    request.set(vbx_parm::id, tree_protocol::field_id);
    request.set(vbx_parm::prop, static_cast<int>(property));
    request.set(vbx_parm::index, index);
    return request;
}

bool send(Function code, const RecordBuffer& request) {
    const Restore selection{current};
    return select_tree_panel() && call_api_function(code, request) == rc::ok;
}

// Without a library every request succeeds and answers nothing.
std::optional<Node> get_node(Property property) {
    const RecordBuffer request = request_for(property);
    // Siblings count from 1, so an index still at the request's 0 means that there is no node.
    if (!send(Function::get_ocx, request) || request[vbx_parm::index] < 1) return std::nullopt;
    return Node{request[vbx_parm::index], std::string{request[vbx_parm::value]}};
}

} // namespace

void clear() {
    const Restore selection{current};
    if (select_tree_panel()) replace_field_def(read_field_def(tree_protocol::field_id));
}

void set_level(Level level) { send(Function::set_ocx, request_for(Property::set_level, static_cast<int>(level))); }

Level level() {
    const RecordBuffer request = request_for(Property::level);
    send(Function::get_ocx, request);
    // When the tree window cannot be selected the index is still 0, which reads as
    // `Level::panels`.
    return Level{request[vbx_parm::index]};
}

void insert(std::string_view text, Place place) {
    const RecordBuffer request = request_for(Property::insert, static_cast<int>(place));
    request.set(vbx_parm::value, text);
    send(Function::set_ocx, request);
}

std::optional<Node> go_to(int number) {
    if (!send(Function::set_ocx, request_for(Property::go_to, number))) return std::nullopt;
    std::optional<Node> node = get_node(Property::item);
    // Success alone does not prove the move, so the current node is read back: asked for 5, a tree
    // that reports 3 gives nothing.
    return node && node->number == number ? node : std::nullopt;
}

void remove_current() { send(Function::set_ocx, request_for(Property::remove)); }

std::optional<Node> current_at(Level level) {
    set_level(level);
    return get_node(Property::item);
}

std::optional<Node> go_to_selection() { return get_node(Property::selection); }

} // namespace wyn::editor::tree
