// The tree control, reached through SET-OCX and GET-OCX. The library's selection is the same after each call as
// before it, so the tree can be changed from inside any other function.
#pragma once

#include "wyn/tree_view.h"

#include <optional>
#include <string>

namespace wyn::editor::tree {

using tree_protocol::Place;

enum class Level { panels = 0, categories = 1, items = 2 };

struct Node {
    int number = 0; // among its siblings, from 1
    std::string text;
};

void clear();

void set_level(Level level);
Level level();
// These three act at the current level. A node that is inserted or gone to becomes the current one.
void insert(std::string_view text, Place place = Place::last);
std::optional<Node> go_to(int number);
void remove_current();

// The current node of a level, which becomes the current level.
std::optional<Node> current_at(Level level);
// The node that the user has selected. It becomes current, with its level and its ancestors.
std::optional<Node> go_to_selection();

} // namespace wyn::editor::tree
