/*
 * Moves words between neighbouring lines, directly in the bytes the caller passes. wrap_lines and
 * split_line push text down, and refill_lines pulls it up word by word. Lines go through usable
 * before their words are looked at, so that binary zeros are not taken for a word.
 */
#include "fields/word_wrap/text_column.h"

#include <string>

namespace wyn {
namespace {

// A line that the program left as binary zeros counts as blank.
Bytes usable(Bytes line) {
    if (!line.empty() && line.front() == 0) fill_bytes(line, ' ');
    return line;
}

std::string_view text_of(Bytes line) {
    const std::string_view text = as_text(line);
    // For a blank line find_last_not_of gives npos, and adding 1 makes that 0, an empty text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Takes what follows the last blank off the line; nothing from a line without a blank.
std::string last_word_of_row(Bytes line) {
    const size_t blank = as_text(line).rfind(' ');
    if (blank == std::string_view::npos) return {};
    const Bytes word = slice(line, blank + 1);
    std::string taken{as_text(word)};
    fill_bytes(word, ' ');
    return taken;
}

struct WordPlace {
    size_t start = 0;
    size_t length = 0;
};

WordPlace first_word_of_row(Bytes line) {
    const std::string_view text = as_text(line);
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return {start, std::min(text.find(' ', start), text.size()) - start};
}

// The text becomes the first line; the others move down.
void open_text_row(TextLines lines, std::string_view text) {
    // Runs from the bottom up, so that each line is copied before it is overwritten.
    for (size_t row = lines.size() - 1; row > 0; --row) copy_bytes(lines[row], lines[row - 1]);
    copy_padded(lines.front(), text);
}

void remove_text_row(TextLines lines) {
    for (size_t row = 1; row < lines.size(); ++row) copy_bytes(lines[row - 1], lines[row]);
    fill_bytes(lines.back(), ' ');
}

// Puts the words and a blank in front of the line's text, and answers the words that had to go for them.
std::string prepend_words(Bytes line, std::string_view words) {
    // The line must hold a blank; without one no word could be taken off and the loop would not
    // end. wrap_lines sees to that with is_one_word. Example: "xy" before "ab cd" needs 3 columns,
    // so "cd" is taken off, "ab" shifts right by 3, and the line becomes "xy ab" with "cd"
    // displaced.
    std::string displaced;
    for (size_t room = 0; room <= words.size();) {
        if (line.back() == ' ') {
            copy_bytes(slice(line, 1), line);
            line.front() = ' ';
            ++room;
        } else {
            // Words come off from the right, so each goes in front of those already taken to keep
            // their order.
            if (!displaced.empty()) displaced.insert(0, 1, ' ');
            displaced.insert(0, last_word_of_row(line));
        }
    }
    copy_bytes(line, as_bytes(words));
    return displaced;
}

bool is_one_word(Bytes line) { return as_text(line).find(' ') == std::string_view::npos; }

} // namespace

WrapResult wrap_lines(TextLines lines) {
    if (lines.size() < 2) return {.shift = -1};
    if (lines.front().empty() || usable(lines.front()).back() == ' ') return {};

    // A full line that is a single word gives up nothing: no line changes, and the result is
    // wrapped with shift 0.
    std::string carried = last_word_of_row(lines.front());
    const auto shift = static_cast<int>(carried.size());
    for (size_t row = 1; row < lines.size() && !carried.empty(); ++row) {
        // A carried word that ends its paragraph must not run into the next one, and a line
        // without a blank cannot make room. Both cases get a line of their own.
        if (carried.back() == paragraph_mark || is_one_word(usable(lines[row]))) {
            open_text_row(lines.subspan(row), carried);
            break;
        }
        carried = prepend_words(lines[row], carried);
    }
    return {true, shift};
}

bool split_line(TextLines lines, size_t cursor) {
    if (lines.size() < 2) return false;
    const Bytes tail = slice(usable(lines.front()), cursor);
    // The tail is copied down before it is blanked, since the text is only a view of the same
    // bytes.
    open_text_row(lines.subspan(1), as_text(tail));
    fill_bytes(tail, ' ');
    return true;
}

void refill_lines(TextLines lines) {
    bool pulled = false;
    while (lines.size() > 1) {
        const Bytes line = usable(lines[0]);
        const Bytes below = usable(lines[1]);
        const WordPlace word = first_word_of_row(below);
        if (word.length == 0) return;

        const std::string_view text = text_of(line);
        // The word needs a blank before it. In a line of 10 with 6 used, a word of 3 fits and one
        // of 4 does not.
        if (text.ends_with(paragraph_mark) || word.length >= line.size() - text.size()) {
            // If nothing was pulled, the line below is unchanged and so are all that follow.
            // Otherwise it now has room itself and is filled next.
            if (!pulled) return;
            lines = lines.subspan(1);
            pulled = false;
            continue;
        }
        copy_bytes(slice(line, text.size() + 1), slice(below, word.start, word.length));
        copy_padded(below, slice(as_text(below), word.start + word.length + 1));
        pulled = true;
        // A line that has given up its last word is closed up, and refilling ends there.
        if (text_of(below).empty()) return remove_text_row(lines.subspan(1));
    }
}

} // namespace wyn
