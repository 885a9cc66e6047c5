// The tree of the user's panel file: a node for each panel and, once that is expanded, for each of its items.
// Without the library of the tree control the tree stays empty and the editor works all the same.
#pragma once

#include "wyn/name.h"

#include <string_view>

namespace wyn::editor {

// Builds the tree anew from the user's file. The current window stays current; the editor's own file becomes so.
void fill_file_tree();

enum class PanelEntry { opened, changed, deleted };
// Leaves the edit window current. A new node takes its description from `session.panel`.
void update_panel_list_entry(Name panel, PanelEntry change);
// Of the edited panel.
void update_description_node(std::string_view description);

// The panel of a panel's node, from the node's text.
Name panel_of_node(std::string_view text);

// Gives the selected node, if it is that of a panel, the items that the panel has now.
void expand_panel_node();

// At the end of a session: the library's notifications do nothing from here on.
void reset_file_tree();

} // namespace wyn::editor
