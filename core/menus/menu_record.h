// A menu as the panel file stores it: its length, a mark, and the menu definition behind a length word of its
// own. The options are in tree order: each follows its owner, and a subtree comes before the next sibling.
#pragma once

#include "wyn/record_view.h"

#include <optional>
#include <vector>

namespace wyn {

namespace menu_record {
inline constexpr UnsignedWord record_length{Part::fixed, 0};
inline constexpr Word mark{Part::fixed, 2};
inline constexpr UnsignedWord definition_length{Part::fixed, 4};
inline constexpr int16_t menu_mark = -1;
inline constexpr size_t max_size = UINT16_MAX;
} // namespace menu_record

// A caller's menu definition, and the one in a stored record. Their VAR-LEN is unsigned.
RecordView menu_def_view(void* record);
RecordView stored_menu_definition(Bytes record);

// The record of a menu without options.
std::vector<uint8_t> empty_menu_record();
// Whether a record from a file or from the program is a menu whose lengths and count all hold.
bool is_sound_menu_record(Bytes record);

// How many options the variable part has room for.
size_t option_capacity(RecordView definition);
std::vector<RecordView> menu_options(RecordView definition);
// Item by item, as far as both have each.
void copy_menu_option(RecordView target, RecordView source);

using MenuOptions = std::span<const RecordView>;

// The position just behind the option and its descendants.
size_t menu_subtree_end(MenuOptions options, size_t position);

// For each option, the position of the submenu that shows it; none for the menu bar, where an option also goes
// when its owner is not a submenu that is open at its place.
std::vector<std::optional<size_t>> menu_parents(MenuOptions options);
// Whether every option is shown in the submenu that it names.
bool is_in_tree_order(MenuOptions options);

} // namespace wyn
