/*
 * Converts fuzzing inputs to readable text and back, and loads the entries kept for a target.
 * Writing takes one piece at a time off the input: a plain character, a counted run or a group of
 * hexadecimal digits. A line feed in the input is written in hexadecimal, so real line ends in the
 * text carry no data and reading can skip them.
 */
#include "tests/fuzz/corpus.h"

#include "core/text/numbers.h"

#include <algorithm>
#include <fstream>

namespace wyn::fuzz {
namespace {

constexpr size_t full_line = 100;
constexpr size_t shortest_counted_run = 8;
constexpr size_t longest_hex_group = 8;

// "<" would open a group and "#" at the start of a line would begin a new entry, so both are
// written in hexadecimal. ">" has a meaning only after "<" and can stay.
bool stands_for_itself(char byte) { return byte >= ' ' && byte <= '~' && byte != '<' && byte != '#'; }

// The input must not be empty. If it holds one byte value throughout, the search gives npos and
// the size is the answer.
size_t run_length(std::string_view input) { return std::min(input.find_first_not_of(input.front()), input.size()); }

// Takes the first byte, or several, off the input and answers their text.
std::string take_piece(std::string_view& input) {
    const auto take = [&](size_t count) {
        const char first = input.front();
        input.remove_prefix(count);
        return first;
    };
    if (const size_t run = run_length(input); run >= shortest_counted_run)
        return '<' + hex_digits(take(run)) + '*' + std::to_string(run) + '>';
    if (stands_for_itself(input.front())) return {take(1)};
    std::string digits;
    // The first byte is known to need digits, so it is taken unchecked. The group ends after 8
    // bytes, or earlier before a plain character or a run worth counting.
    do digits += hex_digits(take(1));
    while (digits.size() < 2 * longest_hex_group && !input.empty() && !stands_for_itself(input.front()) &&
           run_length(input) < shortest_counted_run);
    return '<' + digits + '>';
}

std::string bytes_of_group(std::string_view group) {
    // Without a star the whole group is digits and is taken once: "0d0a" gives 2 bytes, "00*76"
    // gives 76.
    const size_t star = std::min(group.find('*'), group.size());
    const int count = star < group.size() ? parse_long(group.substr(star + 1)) : 1;
    std::string bytes;
    for (int turn = 0; turn < count; ++turn)
        for (size_t at = 0; at < star; at += 2) bytes += static_cast<char>(parse_hex_digits(group.substr(at)));
    return bytes;
}

} // namespace

std::string corpus_text(std::string_view input) {
    std::string text;
    for (size_t line_start = 0; !input.empty();) {
        text += take_piece(input);
        // A line may grow past 100 characters rather than break after a blank, which would be
        // invisible at its end and easily lost.
        const bool ends_line = text.ends_with("0a>") || (text.size() - line_start >= full_line && text.back() != ' ');
        if (ends_line || input.empty()) line_start = (text += '\n').size();
    }
    return text;
}

std::string corpus_input(std::string_view text) {
    std::string input;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            const size_t end = std::min(text.find('>', at), text.size());
            input += bytes_of_group(text.substr(at + 1, end - at - 1));
            // Leaves the index on the closing bracket, which the loop then steps over.
            at = end;
        } else if (text[at] != '\n' && text[at] != '\r') {
            input += text[at];
        }
    }
    return input;
}

std::vector<CorpusEntry> corpus_of(std::string_view target) {
    std::ifstream file{WYN_CORPUS_FOLDER "/" + std::string{target} + ".txt"};
    std::vector<CorpusEntry> entries;
    for (std::string line; std::getline(file, line);) {
        // The title keeps its "#". Lines before the first title belong to no entry and are
        // skipped, and a file that cannot be opened gives an empty list.
        if (line.starts_with('#')) entries.push_back({line, {}});
        else if (!entries.empty()) entries.back().input += corpus_input(line);
    }
    return entries;
}

} // namespace wyn::fuzz
