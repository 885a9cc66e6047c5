/*
 * Runs the template's loops by taking a body's lines off the template and feeding them back to the
 * line engine once per pass. Loops over items set the selection that directives read, while visits
 * to subpanels swap the whole panel context. A Loop object turns the engine's source to the body
 * until it is destroyed, so the body has to be recorded before the Loop is built; reading then
 * goes on behind it. The current item and the first-pass flag are put back when the construct
 * ends.
 */
#include "generator/template/loops.h"

#include "core/text/text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn::generator {
namespace {

Code leading_code(std::string_view line) {
    Cursor cursor{line};
    cursor.skip_spacing();
    return parse_directive_code(cursor.rest()).code;
}

// `current` is where the selection keeps an item of that kind.
void replay_for_each(Run& run, const std::vector<Definition>& items, const Definition*& current, bool emit) {
    const LinePolicy policy{[&] { return emit; },
                            [&](const Directive& directive, Cursor&, bool) {
                                if (directive.code == Code::end_perform) return Verdict::end;
                                if (directive.code != Code::on_first) return Verdict::expand;
                                return run.first_pass ? Verdict::blank : Verdict::drop;
                            }};
    // The body is recorded even when `items` is empty, so the template still goes on behind the
    // loop.
    Loop loop{run, record_loop_body(run)};
    for (const Definition& item : items) {
        current = &item;
        loop.replay(policy);
    }
}

void visit_subpanels(Run& run, Loop& loop, bool emit) {
    run.parent_panel_name = run.panel().definition[panel_def::name];
    // The range is bound once to this panel's snapshot, so the context that enter_subpanel swaps
    // in does not disturb it. A subpanel's own pass comes before those of the subpanels inside it.
    for (const FieldSnapshot& field : run.panel().fields) {
        if (!field.subpanel) continue;
        run.subpanel_control_text = trimmed(field.definition[field_def::name]);
        enter_subpanel(run, field, [&] {
            loop.replay(emit);
            visit_subpanels(run, loop, emit);
        });
    }
}

std::optional<PanelSnapshot> toolbar_in_context(Run& run) {
    if (!run.context.in_subpanel()) return run.host.edited_toolbar();
    const Name name = run.panel().definition[panel_def::toolbar_name];
    return name.given() ? run.host.subpanel_toolbar(name) : std::nullopt;
}

} // namespace

Lines record_loop_body(Run& run, Code end) {
    const Lines start = run.template_source;
    int depth = 0;
    while (const std::optional<std::string_view> line = read_template_line(run)) {
        if (line->starts_with("$023")) run.gap_directive_seen = true;
        const Code code = leading_code(*line);
        // A nested loop takes `depth` to 1 and its end takes it back to 0, so the next end is the
        // one that stops the reading. Without such an end, all remaining lines become the body.
        if (depth == 0 && (code == Code::end_perform || code == end)) break;
        // Kinds are not matched: any of the three closes the innermost nested loop.
        const bool closes = code == Code::end_perform || code == Code::end_repeat_fields || code == Code::end_loop;
        if (opens_loop(code)) ++depth;
        else if (closes && depth > 0) --depth;
    }
    // With 10 lines at the start and 6 left, the body is the first 4.
    return start.first(start.size() - run.template_source.size());
}

Loop::Loop(Run& run, Lines body)
    : run_{run}, body_{body}, nesting_{run}, source_{run.template_source}, first_pass_{run.first_pass, true} {}

void Loop::replay(bool emit) {
    // Reading uses up the source, so each pass has to set it again.
    run_.template_source = body_;
    process_template_lines(run_, mode_for(emit));
    run_.first_pass = false;
}

void Loop::replay(const LinePolicy& policy) {
    run_.template_source = body_;
    while (run_line(run_, policy)) {
    }
    run_.first_pass = false;
}

void enter_subpanel(Run& run, const FieldSnapshot& field, const std::function<void()>& visit) {
    if (!field.subpanel) return;
    const Name container = run.panel().definition[panel_def::name];
    run.parent_panel_name = container;
    run.subpanel_type_char = static_cast<char>(field.definition[field_def::curs_skip]);

    std::vector<Name> containers = run.context.containers;
    containers.push_back(container);
    // When A holds B and B names A, the list inside B is A, B, and A is not entered again.
    if (std::ranges::count(containers, *field.subpanel) != 0) return;
    const std::optional<PanelSnapshot> subpanel = run.host.subpanel(*field.subpanel);
    if (!subpanel) return;

    const Nesting nesting{run};
    // Visits to deeper subpanels overwrite the name; this brings back `container` afterwards.
    const Restore keep_parent{run.parent_panel_name};
    // The new context starts with no selected item and no grid. It points to the local snapshot,
    // which is declared earlier and so outlives it.
    const Restore context{run.context, {&*subpanel, std::move(containers)}};
    visit();
}

void loop_statics(Run& run, bool emit) {
    Selection& selected = run.selection();
    // Saves the whole selection, so an enclosing loop gets its own item back.
    const Restore keep{selected};
    selected.in_static_loop = selected.static_turn = true;
    replay_for_each(run, run.panel().statics, selected.static_item, emit);
}

void loop_groups(Run& run, bool emit) {
    Selection& selected = run.selection();
    const Restore keep{selected};
    selected.in_group_loop = true;
    replay_for_each(run, run.panel().groups, selected.group, emit);
}

void loop_repeats(Run& run, bool emit) {
    Selection& selected = run.selection();
    const Restore keep{selected};
    selected.in_repeat_loop = true;
    replay_for_each(run, run.panel().repeats, selected.repeat, emit);
}

void loop_until_exit(Run& run, bool emit) {
    Loop loop{run, record_loop_body(run, Code::end_loop)};
    if (!emit) return;
    while (!run.exit_requested) loop.replay(emit);
    // Cleared so that the exit ends this loop only and not an enclosing one.
    run.exit_requested = false;
}

void loop_panel_and_subpanels(Run& run, bool emit) {
    Loop loop{run, record_loop_body(run)};
    run.subpanel_type_char = 0;
    loop.replay(emit);
    // These passes share the Loop with the panel's own, so they no longer count as first.
    visit_subpanels(run, loop, emit);
    run.host.activate_edit_window();
}

void switch_to_toolbar(Run& run, bool emit) {
    std::optional<PanelSnapshot> toolbar = toolbar_in_context(run);
    // The section's lines must still be read, or they would run as part of the panel.
    if (!toolbar) return process_template_lines(run, LineMode::skip);
    // A toolbar has no menu of its own.
    toolbar->menu = run.panel().menu;
    toolbar->menu_record = run.panel().menu_record;
    const Restore context{run.context, {.panel = &*toolbar, .containers = run.context.containers, .is_toolbar = true}};
    process_template_lines(run, mode_for(emit));
}

} // namespace wyn::generator
