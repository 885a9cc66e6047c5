// Reading template lines, expanding them and writing them out.
#pragma once

#include "generator/template/run_state.h"

#include <functional>

namespace wyn::generator {

// With their line ends; a line that is longer than `longest` comes in pieces.
std::vector<std::string_view> split_lines(std::string_view text, size_t longest);

std::optional<std::string_view> read_template_line(Run& run);

// The constructs give some directives meanings of their own, and see each directive first.
enum class Verdict {
    expand, // not one of theirs
    omit,   // the line goes on without it
    blank,  // the line goes on, with blanks in its place
    drop,   // the line is not written
    end,    // nor is any further line of the construct
};
struct LinePolicy {
    std::function<bool()> emits; // asked at the start of each line
    std::function<Verdict(const Directive&, Cursor&, bool emit)> judge;
};
// What becomes of an exit directive, in the constructs that know it.
Verdict request_exit(Run& run, bool emit);
// Runs the next line. False when that has ended the construct, or there is none.
bool run_line(Run& run, const LinePolicy& policy);

enum class LineMode { skip, emit, skip_until_else };
constexpr LineMode mode_for(bool emit) { return emit ? LineMode::emit : LineMode::skip; }
// Runs lines up to the end of the present condition, toolbar section or loop body.
void process_template_lines(Run& run, LineMode mode);

} // namespace wyn::generator
