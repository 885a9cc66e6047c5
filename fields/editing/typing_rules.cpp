/*
 * Works out the text and caret an entry control should have by comparing the last accepted text
 * with what the control holds after the key. The caret is first brought within the limit. With
 * literals, the result is built on the earlier text, and the control's version supplies the caret
 * and what was typed; without them, the control's version is kept, cut or replaced by the earlier
 * one. No state is kept between calls, so the caller has to pass the text it last accepted.
 */
#include "fields/editing/typing_rules.h"

#include "wyn/bytes.h"

namespace wyn {
namespace {

int length_of(std::wstring_view text) { return static_cast<int>(text.size()); }

wchar_t character_at(std::wstring_view text, int position) {
    return position >= 0 && position < length_of(text) ? text[as_size(position)] : L'\0';
}

wchar_t literal_at(const TypingRules& rules, int position) {
    return static_cast<unsigned char>(rules.literals->at(position));
}

EntryText with_caret(std::wstring text, int caret) { return {std::move(text), caret, caret}; }

void cut_at(std::wstring& text, int limit) { text.resize(std::min(text.size(), as_size(limit))); }

// Grows the text with blanks when the position lies behind it.
void put(std::wstring& text, int position, wchar_t character) {
    text.resize(std::max(text.size(), as_size(position + 1)), L' ');
    text[as_size(position)] = character;
}

EntryText delete_between_literals(std::wstring_view before, const EntryText& typed, const TypingRules& rules) {
    std::wstring text{before};
    if (literal_at(rules, typed.caret) != 0) return with_caret(text, typed.caret);

    // The control has closed the gap already, so the removed stretch is found from the lengths:
    // "12/34" turned into "1/34" with the caret at 1 gives an end of 2.
    const int removed_end = typed.caret + length_of(before) - length_of(typed.text);
    int source = rules.literals->next_placeholder(std::max(removed_end, typed.caret));
    // Only placeholders take part, each filled from the next one behind the gap, so "12/34"
    // becomes "13/4 " and the slash stays.
    for (int target = typed.caret; target < length_of(text); target = rules.literals->next_placeholder(target + 1)) {
        text[as_size(target)] = source < length_of(before) ? before[as_size(source)] : L' ';
        source = rules.literals->next_placeholder(source + 1);
    }
    return with_caret(text, typed.caret);
}

// The character goes to the next placeholder; a text that ended before it is filled with blanks, not with the
// literals. The literal itself, typed where it belongs, stays there and sends the caret on.
EntryText type_on_literal(std::wstring_view before, const EntryText& typed, const TypingRules& rules) {
    const int position = typed.caret - 1;
    const wchar_t character = character_at(typed.text, position);
    const int target = std::min(rules.literals->next_placeholder(position), rules.limit);
    // Starting from the earlier text turns the insertion into overtyping: a 5 typed on the slash
    // of "12/34" gives "12/54" with the caret at 4.
    std::wstring text{before};
    text.resize(std::max(text.size(), as_size(typed.caret)), L' ');
    if (character == literal_at(rules, position)) {
        text[as_size(position)] = character;
        return with_caret(text, target);
    }
    if (target == rules.limit) return with_caret(text, target);
    put(text, target, character);
    return with_caret(text, target + 1);
}

EntryText type_on_placeholder(std::wstring_view before, const EntryText& typed, const TypingRules& rules) {
    std::wstring text = typed.text.substr(0, as_size(typed.caret));
    if (typed.caret >= rules.limit) return with_caret(text, typed.caret);

    // The typed character replaces the one it was inserted before: a 9 in front of "12/34" gives
    // "92/34".
    text += before.substr(std::min(before.size(), text.size()));
    if (length_of(typed.text) <= rules.limit) return with_caret(text, typed.caret);

    constexpr int year_digits = 4;
    // With the year at 6, a 1 typed there in "01/02/2024" leaves "01/02/1   ".
    if (typed.caret - 1 == rules.four_digit_year)
        for (int digit = 1; digit < year_digits; ++digit) put(text, rules.four_digit_year + digit, L' ');
    // In a full text the caret steps over a literal; in a shorter one the next key meets the
    // literal in type_on_literal().
    return with_caret(text, typed.caret + (literal_at(rules, typed.caret) != 0 ? 1 : 0));
}

EntryText keep_literals(std::wstring_view before, const EntryText& typed, bool deleted, const TypingRules& rules) {
    // At 0 there is no typed character in front of the caret, so this test has to come before the
    // look at caret - 1.
    if (deleted || typed.caret == 0) return delete_between_literals(before, typed, rules);
    if (literal_at(rules, typed.caret - 1) != 0) return type_on_literal(before, typed, rules);
    return type_on_placeholder(before, typed, rules);
}

// Typing at the end of a line does not take the line break away.
void delete_at_caret(EntryText& entry, bool multiline) {
    const wchar_t next = character_at(entry.text, entry.caret);
    if (next != 0 && !(multiline && next == L'\r')) entry.text.erase(as_size(entry.caret), 1);
}

} // namespace

CorrectedEntry correct_entry(std::wstring_view before, EntryText typed, bool deleted, const TypingRules& rules) {
    const auto tested = [&](const EntryText& entry) { return CorrectedEntry{entry, entry.caret >= rules.limit}; };
    if (typed.caret > rules.limit) {
        cut_at(typed.text, rules.limit);
        typed.caret = typed.selection_end = rules.limit;
    }
    if (rules.literals) return tested(keep_literals(before, typed, deleted, rules));
    if (deleted) return {typed};

    if (!rules.insert_mode) {
        // A character typed over a selection has taken the selection's place already.
        const bool inserted = length_of(typed.text) > length_of(before);
        // The comparison with a blank keeps Enter from swallowing the character behind it.
        if (inserted && character_at(typed.text, typed.caret - 1) >= L' ') delete_at_caret(typed, rules.multiline);
        return tested(typed);
    }
    // With a limit of 3 and an x typed after the a of "abc", refusing gives "abc" again, keeping
    // all "axbc" and cutting "axb".
    if (length_of(typed.text) > rules.limit) {
        if (rules.when_full == WhenFull::refuse) return {undo_typing(before, typed)};
        if (rules.when_full == WhenFull::keep_all) return {typed};
        cut_at(typed.text, rules.limit);
    }
    return tested(typed);
}

EntryText undo_typing(std::wstring_view before, const EntryText& typed) {
    const int kept_behind = length_of(typed.text) - typed.caret;
    const int end = std::clamp(length_of(before) - kept_behind, 0, length_of(before));
    int start = 0;
    // Stops short of the typed character, which may equal the one it replaced. An x typed over
    // "bc" in "abcd" makes "axd" with the caret at 2, and the selection from 1 to 3 comes back.
    while (start < std::min(end, typed.caret - 1) && character_at(before, start) == character_at(typed.text, start))
        ++start;
    return {std::wstring{before}, start, end};
}

} // namespace wyn
