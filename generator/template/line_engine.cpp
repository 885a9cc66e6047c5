/*
 * Turns template text into output lines. expand_template cuts the text into lines and
 * process_template_lines feeds them one by one to run_line, which copies plain characters and asks
 * a policy what to do with each directive. The policy handles block ends, branches and exits
 * through the line mode, and the rest goes to expand_directive. All levels share the Run, whose
 * remaining source, exit flag and line counter tell them where to go on and when to stop.
 */
#include "generator/template/line_engine.h"

#include "generator/template/conditions.h"
#include "generator/template/directive_switch.h"

#include <utility>

namespace wyn::generator {
namespace {

constexpr size_t longest_template_line = 199;

void trace_line(Run& run, std::string_view direction, std::string_view line) {
    if (run.generation_trace) run.host.trace(std::string{direction}.append(line));
}

void write_output_line(Run& run, std::string_view line) {
    // The request holds for one line only and is used up even when there is no target.
    if (std::exchange(run.strip_line_end, false)) {
        if (line.ends_with('\n')) line.remove_suffix(1);
        // Has to follow the line feed's removal, since in "\r\n" the carriage return is last only
        // then.
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    if (!run.has_target) return;
    // A failed write clears the flag, so later lines are not sent to the host.
    run.has_target = run.host.write_target(line);
    trace_line(run, "out: ", line);
    ++run.generated_line_count;
}

// The clause would not fit behind the picture, so it goes below it.
void sign_clause_split(Run& run, std::string& output, size_t column) {
    write_output_line(run, output + "\r\n");
    output = std::string(column, ' ') + "SIGN TRAILING SEPARATE";
}

bool append_expansion(Run& run, const Directive& directive, Cursor& cursor, bool emit, std::string& output) {
    Expansion text = expand_directive(run, directive, cursor, emit);
    // Without a text the whole line is dropped, including what was already gathered in output.
    if (!text) return false;
    std::ranges::replace(*text, '\0', ' ');
    const size_t column = output.size();
    output += *text;
    if (emit && directive.code == Code::field_picture && text->starts_with('S') && run.host.has_separate_signs())
        sign_clause_split(run, output, column);
    return true;
}

Verdict judge_flow(Run& run, LineMode& mode, const Directive& directive, Cursor& cursor, bool emit) {
    switch (directive.code) {
    case Code::end_perform:
    case Code::end_if:
    case Code::end_loop:
    case Code::end_toolbar: return Verdict::end;
    // The lines after an else depend on whether the mode was still waiting for one, so this reads
    // the old mode before replacing it.
    case Code::otherwise: mode = mode_for(mode == LineMode::skip_until_else); return Verdict::drop;
    case Code::alternative:
        if (mode == LineMode::skip_until_else && evaluate_condition(run, directive, cursor)) mode = LineMode::emit;
        return Verdict::drop;
    case Code::exit_perform: return request_exit(run, emit);
    default: return Verdict::expand;
    }
}

} // namespace

// Line feeds stay with their lines, and longer lines are cut: with a limit of 199, 250 characters
// and a line feed give pieces of 199 and 52. The limit must be at least 1, or the loop would not
// advance. The views point into the text, which must outlive them.
std::vector<std::string_view> split_lines(std::string_view text, size_t longest) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t line_feed = text.substr(0, longest).find('\n');
        lines.push_back(text.substr(0, line_feed == std::string_view::npos ? longest : line_feed + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

std::optional<std::string_view> read_template_line(Run& run) {
    // Counted before the check for the end, so every attempt to read a line brings the limit
    // closer.
    if (++run.lines_read > RunsTooLong::line_limit) throw RunsTooLong{};
    if (run.template_source.empty()) return std::nullopt;
    const std::string_view line = run.template_source.front();
    run.template_source = run.template_source.subspan(1);
    trace_line(run, "in: ", line);
    return line;
}

Verdict request_exit(Run& run, bool emit) {
    // In a part that is not emitted the directive just vanishes, and the exit flag stays as it
    // was.
    if (!emit) return Verdict::omit;
    run.exit_requested = true;
    return Verdict::drop;
}

bool run_line(Run& run, const LinePolicy& policy) {
    const std::optional<std::string_view> line = read_template_line(run);
    if (!line) return false;
    // Fixed for the whole line, so a change of mode or an exit takes effect from the next line.
    // Directives are still judged when nothing is emitted.
    const bool emit = policy.emits() && !run.exit_requested;

    std::string output;
    for (Cursor cursor{*line}; !cursor.at_end();) {
        if (cursor.peek() != '$') {
            output += cursor.take();
            continue;
        }
        const Directive directive = take_directive(cursor);
        switch (policy.judge(directive, cursor, emit)) {
        case Verdict::expand:
            if (!append_expansion(run, directive, cursor, emit, output)) return true;
            break;
        case Verdict::omit: break;
        case Verdict::blank: output.append(directive.token.size(), ' '); break;
        // A dropped line still returns true, as only the end of a block or of the source stops the
        // caller's loop.
        case Verdict::drop: return true;
        case Verdict::end: return false;
        }
    }
    if (emit) write_output_line(run, output);
    return true;
}

void process_template_lines(Run& run, LineMode mode) {
    const Nesting nesting{run};
    // Both functions refer to the same mode, so what judge_flow sets for one line decides whether
    // the next is emitted.
    const LinePolicy policy{[&] { return mode == LineMode::emit; },
                            [&](const Directive& directive, Cursor& cursor, bool emit) {
                                return judge_flow(run, mode, directive, cursor, emit);
                            }};
    while (run_line(run, policy) && !run.exit_requested) {
    }
}

Outcome expand_template(std::string_view text, const PanelSnapshot& panel, Host& host, UserVariables& variables) {
    // The run works on views into this vector, so it must live as long as the run. Lines written
    // before a limit is exceeded stay written.
    const std::vector<std::string_view> lines = split_lines(text, longest_template_line);
    Run run{host, variables, lines, {&panel}};
    try {
        process_template_lines(run, LineMode::emit);
    } catch (const Nesting::TooDeep&) {
        return Outcome::nested_too_deeply;
    } catch (const RunsTooLong&) {
        return Outcome::runs_too_long;
    }
    return Outcome::done;
}

} // namespace wyn::generator
