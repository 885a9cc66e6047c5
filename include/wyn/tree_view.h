// The editor's tree control, a library loaded by name, as the editor sees it: its properties and events.
#pragma once

#include "wyn/records/vbx_parm.h"

namespace wyn::tree_protocol {

// The extension chooses the library.
inline constexpr std::string_view control_name = "filetree.tvw";
inline constexpr int field_id = 1;

inline constexpr int level_count = 3;
inline constexpr int16_t text_length = 80;
// A KX4-VBX-PARM without PROP-NAME.
inline constexpr Layout request_layout{{8, 6, 0, text_length}};

// PROP. The control has a current level, and a current item at each level. Items count from 1 among the children
// of the current item one level up.
enum class Property : int16_t {
    insert = 0,    // set: VALUE at the Place in INDEX; the new item becomes current
    set_level = 1, // set
    go_to = 2,     // set: refused when there is no item INDEX
    selection = 3, // get: its number and text; it becomes current, with its level and its ancestors
    item = 4,      // get: number and text
    level = 5,     // get
    remove = 6,    // set: with its children
};
enum class Place : int16_t { last = 0, first = 1, sorted = 2, after_current = 3 };
// The INDEX of `remove` that empties the tree.
inline constexpr int all_items = -1;

// The editor has nothing to do for a click, but only an event of the control makes its window the one with the input.
enum class Event : uint8_t { selection, enter, expand, drag_drop, click };
inline constexpr std::array<std::string_view, 5> event_names{"treeview selection", "treeview enter", "treeview expand",
                                                             "treeview dragdrop", "treeview click"};
constexpr std::string_view name_of(Event event) { return event_names[static_cast<size_t>(event)]; }

} // namespace wyn::tree_protocol
