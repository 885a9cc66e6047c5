// The seeds and findings of a target, which corpus/<target>.txt keeps as text. A line that begins with # says what an
// input is for, and the lines up to the next such line are that input. Line ends do not count. Any bytes may be
// written in hexadecimal between angle brackets, with a count if they are repeated: <0d0a>, <00*76>.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wyn::fuzz {

struct CorpusEntry {
    std::string title;
    std::string input;
};

std::vector<CorpusEntry> corpus_of(std::string_view target);

// Between an input and the lines that stand for it.
std::string corpus_text(std::string_view input);
std::string corpus_input(std::string_view text);

} // namespace wyn::fuzz
