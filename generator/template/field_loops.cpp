/*
 * Runs a block of template lines once for each chosen field of a panel. The body is recorded, the
 * fields are picked and ordered, with static texts merged in where asked for, and the body is
 * replayed for each turn. Before a replay the turn becomes the current selection and its gap is
 * worked out; its repeat group is noted only afterwards, because the lines compare it with the
 * group before. Selection and gap state live in the run, so a nested loop puts them back.
 */
#include "generator/template/field_loops.h"

#include "generator/template/loops.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"

#include <utility>

namespace wyn::generator {
namespace {

using FieldList = std::vector<const FieldSnapshot*>;

// One pass of a loop: for a field, or for a static text that comes before it.
struct Turn {
    // For a static this is the field that comes next, or null when none is left, so test
    // static_item before using it.
    const FieldSnapshot* field = nullptr;
    const Definition* static_item = nullptr;
    bool is_first = false; // no field has had its turn yet

    int repeat_id() const { return static_item ? 0 : field->definition[field_def::repeat_id]; }
};

bool is_base_field(const FieldSnapshot& field) { return field.definition[field_def::occurrence] <= 1; }

bool takes_part(const FieldSnapshot& field, Code order) {
    switch (order) {
    case Code::fields_by_offset: return is_base_field(field) && field.definition[field_def::prog_len] != 0;
    case Code::fields_by_number: return is_base_field(field) && field.definition[field_def::prog_num] != 0;
    case Code::base_fields: return is_base_field(field);
    case Code::fields_by_tab:
    case Code::fields_by_tab_with_subpanels: return is_base_field(field) && !field.output_only;
    default: return true;
    }
}

// Goes by tab_order alone: with fields 3, 5 and 8 and the order 8, 4, 3 the result is 8, 3. A
// field that tab_order does not list gets no turn.
FieldList in_tab_order(const FieldList& fields, const std::vector<int>& tab_order) {
    std::map<int, const FieldSnapshot*> by_id;
    for (const FieldSnapshot* field : fields) by_id[field->definition[field_def::id]] = field;
    FieldList ordered;
    for (const int id : tab_order)
        if (const auto found = by_id.find(id); found != by_id.end()) ordered.push_back(found->second);
    return ordered;
}

FieldList fields_in_order(const Run& run, Code order) {
    FieldList fields;
    for (const FieldSnapshot& field : run.panel().fields)
        if (takes_part(field, order)) fields.push_back(&field);

    if (order == Code::fields_by_tab || order == Code::fields_by_tab_with_subpanels)
        return in_tab_order(fields, run.panel().tab_order);
    if (order == Code::fields_by_number) std::ranges::stable_sort(fields, {}, &FieldSnapshot::program_number);
    if (order == Code::fields_by_offset) {
        std::ranges::stable_sort(fields, {}, &FieldSnapshot::program_offset);
        const auto share_a_place = [](auto* a, auto* b) { return a->program_offset == b->program_offset; };
        // unique removes only neighbours, so it needs the sort by offset. Of offsets 0, 4, 4, 9
        // the second 4 goes, and the stable sort makes the one that is first in the panel stay.
        if (run.gap_directive_seen)
            fields.erase(std::unique(fields.begin(), fields.end(), share_a_place), fields.end());
    }
    return fields;
}

bool comes_before(const Definition& item, const Definition& field) {
    return std::pair{item[static_def::row], item[static_def::col]} <=
           std::pair{field[field_def::row], field[field_def::col]};
}

std::vector<Turn> turns_of(const Run& run, Code order) {
    const FieldList fields = fields_in_order(run, order);
    std::vector<Turn> turns;
    auto next = fields.begin();
    const auto add_turn = [&](const Definition* item) {
        turns.push_back({next != fields.end() ? *next : nullptr, item, next == fields.begin()});
    };
    if (order == Code::fields_and_statics) {
        // The merge relies on fields and statics both being in position order. With fields at
        // (1,10) and (2,1) and statics at (1,1) and (1,20), the turns are static, field, static,
        // field.
        for (const Definition& item : run.panel().statics) {
            if (!is_text_static(item)) continue;
            for (; next != fields.end() && !comes_before(item, (*next)->definition); ++next) add_turn(nullptr);
            add_turn(&item);
        }
    }
    for (; next != fields.end(); ++next) add_turn(nullptr);
    return turns;
}

const Definition* entry_with_id(const std::vector<Definition>& entries, Word id_item, int id) {
    const auto found = std::ranges::find(entries, id, [&](const Definition& entry) { return entry[id_item]; });
    return id != 0 && found != entries.end() ? &*found : nullptr;
}

void select_turn(Run& run, const Turn& turn) {
    Selection& selected = run.selection();
    selected.field = turn.field;
    selected.static_turn = turn.static_item != nullptr;
    if (selected.static_turn) {
        selected.static_item = turn.static_item;
        // The field of this turn may be null, so the lines below must not run. Group and repeat
        // stay those of an earlier turn.
        return;
    }
    selected.group = entry_with_id(run.panel().groups, group_def::id, turn.field->definition[field_def::group_id]);
    selected.repeat = entry_with_id(run.panel().repeats, repeat_def::id, turn.repeat_id());
}

// `rest` begins with the present turn.
void html_cell_layout(Run& run, std::span<const Turn> rest) {
    const HtmlGrid& grid = run.html_grid();
    const auto item_of = [&](const Turn& turn) {
        return turn.static_item ? grid.static_item(*turn.static_item) : grid.field_item(turn.field->definition);
    };
    const auto next = rest.size() > 1 ? std::optional{item_of(rest[1]).position} : std::nullopt;
    run.html_placement = grid.place(item_of(rest[0]), next, run.html_cells);
    run.html_cells.push_back(run.html_placement.cell);
}

// Only the loops that go by offset or number have gaps.
void compute_item_gap(GapState& gaps, const FieldSnapshot& field, Code order) {
    gaps.item_gap = 0;
    if (order != Code::fields_by_offset && order != Code::fields_by_number) return;
    const bool by_offset = order == Code::fields_by_offset;
    // Only base fields have turns in these orders, so the room of the further occurrences is
    // skipped on leaving the group. With 3 occurrences of 20 bytes the position is 20 after the
    // first; 40 more make 60, where the next field shows no gap.
    if (gaps.previous_repeat_id != 0 && gaps.previous_repeat_id != field.definition[field_def::repeat_id])
        gaps.next_program_position += by_offset ? gaps.repeat_skip_bytes : gaps.repeat_skip_numbers;
    const int64_t position = by_offset ? field.program_offset : field.program_number;
    // -1 stands for a field that begins before the expected position, however far: offset 5 with
    // 10 expected. The position then stays 10, while offset 14 gives a gap of 4 and moves it on to
    // the field's end.
    gaps.item_gap = std::max<int64_t>(position - gaps.next_program_position, -1);
    if (gaps.item_gap >= 0) gaps.next_program_position = position + (by_offset ? field.data_length : 1);
}

// Must run after the replay, since if_repeat needs the group of the turn before. A field outside a
// repeat group, or one with a gap of -1, clears the skip.
void note_repeat_group(Run& run, const Turn& turn, Code order) {
    const Definition* const repeat = entry_with_id(run.panel().repeats, repeat_def::id, turn.repeat_id());
    const bool by_offset = order == Code::fields_by_offset;
    GapState& gaps = run.gaps;
    gaps.previous_repeat_id = turn.repeat_id();
    if (!repeat || gaps.item_gap < 0) {
        gaps.repeat_skip_bytes = gaps.repeat_skip_numbers = 0;
        return;
    }
    const int64_t further_rows = occurrences_of(repeat) - 1;
    if (by_offset) gaps.repeat_skip_bytes = further_rows * (*repeat)[repeat_def::prog_len];
    else gaps.repeat_skip_numbers = further_rows * (*repeat)[repeat_def::fld_cnt];
}

// The lines of one turn, and the sections among them that are for some fields only.
class TurnSections {
public:
    TurnSections(Run& run, const Turn& turn) : run_{run}, turn_{turn} {}

    bool are_written() const { return !no_gap_ && (repeat_ == Repeat::outside || repeat_ == Repeat::written); }

    Verdict judge(Code code, bool emit) {
        switch (code) {
        case Code::end_perform: return repeat_ == Repeat::outside ? Verdict::end : Verdict::drop;
        case Code::on_first: return turn_.is_first ? Verdict::blank : Verdict::drop;
        case Code::exit_perform: return request_exit(run_, emit);
        case Code::repeat_occurrences: return repeat_ == Repeat::other_branch ? Verdict::omit : Verdict::expand;
        default: return change_section(code) ? Verdict::drop : Verdict::expand;
        }
    }

private:
    enum class Repeat { outside, written, passed_over, other_branch };

    bool change_section(Code code) {
        const int repeat_id = turn_.repeat_id();
        const auto written_if = [](bool wanted) { return wanted ? Repeat::written : Repeat::passed_over; };
        switch (code) {
        case Code::if_repeat:
            // A field without a repeat group waits for the else branch. Within a group only the
            // first field finds another id before it, so these lines come once per group; the
            // fields after it get neither branch.
            repeat_ = repeat_id == 0 ? Repeat::other_branch : written_if(repeat_id != run_.gaps.previous_repeat_id);
            break;
        case Code::else_repeat:
        case Code::otherwise:
            if (repeat_ != Repeat::outside)
                repeat_ = repeat_ == Repeat::other_branch ? Repeat::outside : Repeat::other_branch;
            break;
        case Code::repeat_fields:
            // Can turn passed_over into written, so these lines come for each base field of the
            // group, not only for the first.
            if (repeat_id != 0) repeat_ = written_if(is_base_field(*turn_.field));
            break;
        case Code::end_repeat_fields: break;
        case Code::end_if_repeat:
        case Code::end_if: repeat_ = Repeat::outside; break;
        // A gap of -1 is not 0, so the section is written for an overlap too.
        case Code::if_gap: no_gap_ = run_.gaps.item_gap == 0; break;
        case Code::end_if_gap: no_gap_ = false; break;
        default: return false;
        }
        return true;
    }

    Run& run_;
    const Turn& turn_;
    Repeat repeat_ = Repeat::outside;
    bool no_gap_ = false;
};

void replay_turn(Run& run, Loop& loop, const Turn& turn, bool emit) {
    TurnSections sections{run, turn};
    loop.replay(
        {[&] { return emit && sections.are_written(); },
         [&](const Directive& directive, Cursor&, bool emits) { return sections.judge(directive.code, emits); }});
}

void take_turns(Run& run, Lines body, Code order, bool emit) {
    constexpr int in_another_panel = -1; // as a repeat id that none of the next loop's can equal
    const bool with_subpanels = order == Code::fields_by_tab_with_subpanels;
    Loop loop{run, body};
    if (with_subpanels && run.context.in_subpanel()) run.first_pass = false;
    // A loop in a subpanel or toolbar goes on from the position reached so far. Otherwise offsets
    // start at 0 and field numbers at 1.
    if (!run.context.in_subpanel() && !run.context.is_toolbar)
        run.gaps = {.next_program_position = order == Code::fields_by_offset ? 0 : 1};
    run.html_cells.clear();

    const std::vector<Turn> turns = turns_of(run, order);
    const Restore in_loop{run.selection().in_field_loop, true};
    for (std::span rest{turns}; !rest.empty(); rest = rest.subspan(1)) {
        const Turn& turn = rest.front();
        select_turn(run, turn);
        if (order == Code::fields_and_statics) html_cell_layout(run, rest);
        if (!turn.static_item) compute_item_gap(run.gaps, *turn.field, order);
        replay_turn(run, loop, turn, emit);
        // Clears the request, so this loop ends and one around it goes on.
        if (std::exchange(run.exit_requested, false)) break;
        if (!turn.static_item) note_repeat_group(run, turn, order);
        if (with_subpanels) enter_subpanel(run, *turn.field, [&] { take_turns(run, body, order, emit); });
    }
    run.selection().static_turn = false;
    if (run.gaps.previous_repeat_id != 0) run.gaps.previous_repeat_id = in_another_panel;
}

} // namespace

void loop_fields(Run& run, Code order, bool emit) {
    // Recorded even when an exit is pending or nothing is written, so that the loop's lines are
    // used up either way.
    const Lines body = record_loop_body(run);
    // The exit is for a loop around this one, which must still find it requested.
    if (run.exit_requested) return;

    // Behind the outermost loop its last field stays current; an inner one leaves all as it was.
    const Selection outer = run.selection();
    const GapState outer_gaps = run.gaps;
    take_turns(run, body, order, emit);
    // An inner loop must not disturb the positions of the loop around it. After an outermost one
    // they stay, and a loop in a subpanel can go on from them.
    if (outer.in_field_loop) run.gaps = outer_gaps;
    if (outer.is_in_a_loop()) run.selection() = outer;
}

int occurrences_of(const Definition* repeat) {
    if (repeat == nullptr) return 1;
    // Zero or less counts as 1 in either direction: 3 down and 0 across give 3. note_repeat_group
    // relies on at least 1, or its further rows would be negative.
    return std::max<int>((*repeat)[repeat_def::vert_occ], 1) * std::max<int>((*repeat)[repeat_def::hor_occ], 1);
}

} // namespace wyn::generator
