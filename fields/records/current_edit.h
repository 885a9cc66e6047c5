// The edit in progress, as the editors share it with the display, the paste commands and window procedures.
#pragma once

#include "core/panels/item_store.h"

#include <span>

namespace wyn {

// An editor points this at its own variables for as long as it runs: `const Restore edit{current_edit, {...}};`
struct CurrentEdit {
    std::span<char> text; // no text: no edit is in progress
    bool* changed = nullptr;
    int* offset = nullptr; // of the first character shown

    bool in_progress() const { return text.data() != nullptr; }
    void reset() { *this = {}; }
};
inline CurrentEdit current_edit;

inline void set_edit_changed_flag() {
    if (current_edit.changed != nullptr) *current_edit.changed = true;
}

// What the text painters need to know about the text that is being drawn or edited.
struct TextInHand {
    char edit_justify = 0; // 'r', 'c', 'v', 'j', or 0 for left
    std::optional<MarkRange> mark_field_range;

    void reset() { *this = {}; }
};
inline TextInHand text_in_hand;

} // namespace wyn
