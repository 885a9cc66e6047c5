// The part of an edit's text that a custom field lets the user change, with the cursor in it.
#pragma once

#include "fields/editing/picture_editing.h"

namespace wyn {

struct EditLine {
    std::string& text; // at least `length` characters
    int length = 0;
    Literals literals;
    int cursor = 0; // from 0 to `length`

    std::span<char> characters() const { return {text.data(), static_cast<size_t>(length)}; }
    std::string_view view() const { return {text.data(), static_cast<size_t>(length)}; }

    // Outside the line they read a blank and write nothing.
    char at(int position) const { return holds(position) ? text[static_cast<size_t>(position)] : ' '; }
    void put(int position, char character) const {
        if (holds(position)) text[static_cast<size_t>(position)] = character;
    }
    bool holds(int position) const { return position >= 0 && position < length; }
};

} // namespace wyn
