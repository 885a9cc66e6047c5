// What the parts of the engine share while a template runs.
#pragma once

#include "core/memory/restore.h"
#include "generator/template/html_table.h"
#include "generator/template/template_engine.h"

namespace wyn::generator {

// What a directive puts into its line. With nothing, as opposed to an empty text, the line is not written.
using Expansion = std::optional<std::string>;
inline constexpr std::nullopt_t drop_line = std::nullopt;

inline Expansion unless_empty(std::string_view text) { return text.empty() ? Expansion{} : std::string{text}; }

// Lines that are still to be read: of the template, or of a loop's body.
using Lines = std::span<const std::string_view>;

// The items that the loops have made current.
struct Selection {
    const FieldSnapshot* field = nullptr;
    const Definition* static_item = nullptr;
    const Definition* group = nullptr;
    const Definition* repeat = nullptr;
    bool static_turn = false;
    bool in_field_loop = false;
    bool in_static_loop = false;
    bool in_group_loop = false;
    bool in_repeat_loop = false;

    bool is_in_a_loop() const { return in_field_loop || in_static_loop || in_group_loop || in_repeat_loop; }
    bool is_on_static() const { return static_turn || in_static_loop; }
};

// The panel that the directives are about.
struct PanelContext {
    const PanelSnapshot* panel = nullptr;
    std::vector<Name> containers{}; // of a subpanel, the outermost first
    bool is_toolbar = false;
    Selection selection{};
    std::optional<HtmlGrid> grid{};

    bool in_subpanel() const { return !containers.empty(); }
};

// How far the field loops have come in the program's data. It goes on from a panel to its toolbar and subpanels.
struct GapState {
    int64_t next_program_position = 0;
    int previous_repeat_id = 0;
    // What the further occurrences of that repeat group take, in bytes and in program numbers: a loop by offset
    // keeps the one, the other loops the other.
    int64_t repeat_skip_bytes = 0;
    int64_t repeat_skip_numbers = 0;
    int64_t item_gap = 0;
};

struct Run {
    Host& host;
    UserVariables& user_variables;
    Lines template_source;
    PanelContext context;

    bool splv_off = false;
    bool hyphen_replacement = false;
    bool strip_line_end = false;
    bool generation_trace = false;
    bool gap_directive_seen = false;
    bool exit_requested = false;
    bool first_pass = false; // of the innermost loop
    int nesting = 0;

    bool has_target = false;
    int generated_line_count = 0;

    GapState gaps{};
    std::vector<HtmlCell> html_cells{}; // of the present loop
    HtmlPlacement html_placement{};     // of its present item

    // Of the subpanel that was entered last.
    Name parent_panel_name{};
    std::string subpanel_control_text{};
    char subpanel_type_char = 0;

    const PanelSnapshot& panel() const { return *context.panel; }
    Selection& selection() { return context.selection; }
    const HtmlGrid& html_grid() { return context.grid ? *context.grid : context.grid.emplace(panel()); }
    // Slot 10, from which two directives take their operand.
    const std::string& operand_variable() const { return user_variables[10]; }
};

// Constructs nest by recursion. One of these stands in each, and ends the run before the stack does.
class [[nodiscard]] Nesting {
public:
    struct TooDeep {};
    static constexpr int limit = 100;

    explicit Nesting(Run& run) : depth_{run.nesting, run.nesting + 1} {
        if (run.nesting > limit) throw TooDeep{};
    }

private:
    Restore<int> depth_;
};

} // namespace wyn::generator
