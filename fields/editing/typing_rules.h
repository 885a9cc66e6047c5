// What an entry control should hold after a keystroke. The control always inserts and knows no pictures; these
// rules keep the text within its length, keep literals in place and provide overtyping.
#pragma once

#include "fields/editing/picture_editing.h"

#include <optional>

namespace wyn {

// Positions count UTF-16 units, as the control does.
struct EntryText {
    std::wstring text;
    int caret = 0;
    int selection_end = 0;

    bool operator==(const EntryText&) const = default;
};

enum class WhenFull { keep_all, cut, refuse };

struct TypingRules {
    int limit = 0;
    std::optional<Literals> literals;  // of a date or special format
    int four_digit_year = no_position; // typing there blanks the rest of the year
    bool multiline = false;
    bool insert_mode = true;
    WhenFull when_full = WhenFull::keep_all;
};

struct CorrectedEntry {
    EntryText entry;
    bool full = false; // the caret has reached the limit
};

// `before` is the text that was last accepted; `deleted` says that Backspace or Delete made the change.
CorrectedEntry correct_entry(std::wstring_view before, EntryText typed, bool deleted, const TypingRules& rules);

// The earlier text, with the caret or selection that the keystroke met.
EntryText undo_typing(std::wstring_view before, const EntryText& typed);

} // namespace wyn
