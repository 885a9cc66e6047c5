/*
 * Carries out one directive of a template line: either it acts on the run and its line is dropped,
 * or it becomes text. A statement is tried first, then a user variable, then a format, and last
 * the plain values taken from the current panel, the selected field and the host. Directives
 * inside operands and file names come back through the same entry function. Text that is no
 * directive is copied.
 */
#include "generator/template/directive_switch.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/colours.h"
#include "generator/template/conditions.h"
#include "generator/template/field_loops.h"
#include "generator/template/formats.h"
#include "generator/template/item_values.h"
#include "generator/template/languages.h"
#include "generator/template/loops.h"
#include "generator/template/variables.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"

namespace wyn::generator {
namespace {

constexpr size_t configuration_key_length = 3;

std::string apply_nohyphen(const Run& run, std::string name) {
    if (run.hyphen_replacement) std::ranges::replace(name, '-', '_');
    return name;
}

// Only occurrence 0 or 1 may use the field's own name. A field named AMOUNT with id 57 gives
// AMOUNT there, but FIELD-ID-57 for occurrence 2. The made-up name goes through apply_nohyphen
// too, which can turn it into FIELD_ID_57.
std::string field_name_text(const Run& run, const Definition& field) {
    const std::string name{trimmed(field[field_def::name])};
    const bool has_own_name = !name.empty() && field[field_def::occurrence] < 2;
    return apply_nohyphen(run, has_own_name ? name : "FIELD-ID-" + std::to_string(field[field_def::id]));
}

std::string group_name_text(const Run& run, const Definition& group) {
    const std::string name{trimmed(group[group_def::name])};
    return apply_nohyphen(run, !name.empty() ? name : "GROUP-ID-" + std::to_string(group[group_def::id]));
}

// A number loses its editing characters.
std::string initial_value_text(const FieldSnapshot& field) {
    // The cut to max_len comes before the editing characters go, so they count towards the length:
    // with max_len 5, a numeric "1,234.50" is cut to "1,234" and ends as "1234".
    std::string text = field.initial_value.substr(0, as_size(field.definition[field_def::max_len]));
    if (field.definition[field_def::type] == FieldType::numeric)
        std::erase_if(text, [](char c) { return !is_digit(c) && c != '+' && c != '-' && c != '.'; });
    return std::string{trimmed(text)};
}

// The directives about the current field and its groups. None of them is for a static.
Expansion field_text(Run& run, Code code) {
    const Selection& selected = run.selection();
    // During a static's turn the selection may still hold a field, so this test must come before
    // the code that reads one. field_name gives a blank, which keeps the line; the other codes
    // drop it.
    if (selected.static_turn) return code == Code::field_name ? Expansion{" "} : drop_line;
    // Neither the occurrences nor the group name needs a field, so both are answered before the
    // null test. Without a repeat group the count is 1.
    if (code == Code::repeat_occurrences) return std::to_string(occurrences_of(selected.repeat));
    if (code == Code::group_name) return selected.group ? Expansion{group_name_text(run, *selected.group)} : drop_line;
    if (selected.field == nullptr) return drop_line;

    const FieldSnapshot& field = *selected.field;
    switch (code) {
    case Code::field_name: return field_name_text(run, field.definition);
    case Code::field_picture: return unless_empty(field.picture);
    case Code::field_id: return std::to_string(field.definition[field_def::id]);
    case Code::initial_value: return unless_empty(initial_value_text(field));
    default: return std::string{field.protection};
    }
}

// The word item is used when it is zero or more; a negative one passes the choice to the long
// item.
std::string program_size_text(const Definition& panel, Word size, Long long_size) {
    return std::to_string(panel[size] >= 0 ? panel[size] : panel[long_size]);
}

// Key 0 is not looked up. A key without a subpanel gives an empty name padded to Name::size, not a
// dropped line.
std::string subpanel_for_key(Run& run) {
    const int key = parse_digits(run.operand_variable());
    const std::optional<Name> name = key != 0 ? run.host.subpanel_for_key(key) : std::nullopt;
    return padded(name ? name->text() : "", Name::size);
}

Expansion configuration_value_text(Run& run, Cursor& cursor) {
    const std::string key = std::string{'?'}.append(cursor.take(configuration_key_length));
    return unless_empty(run.host.configuration_value(key).value_or(""));
}

std::string html_value_text(Run& run, Code code) {
    const HtmlPlacement& placed = run.html_placement;
    switch (code) {
    case Code::row_height: return std::to_string(placed.row_height);
    case Code::column_span: return std::to_string(placed.cell.column_span);
    case Code::row_span: return std::to_string(placed.cell.row_span);
    case Code::leading_columns: return std::to_string(placed.leading_columns);
    case Code::empty_columns: return std::to_string(placed.empty_columns);
    default: return std::to_string(run.html_grid().column_width(parse_long(run.operand_variable())));
    }
}

// What is no directive here stays in the line as its "$" and the three characters behind it, however long its token.
std::string_view copied_as_text(const Directive& directive, const Cursor& cursor) {
    // The view starts in the token and may run past its end into the rest of the line. This needs
    // the token to be a view of that same line with the cursor directly behind it. The minimum
    // stops it at the end of a short line.
    constexpr size_t copied = 4;
    return {directive.token.data(), std::min(copied, directive.token.size() + cursor.rest().size())};
}

// The name is what follows up to a control character, with its directives expanded. They are
// expanded with emit off, so a set or inspect among them changes nothing, and one that would drop
// its line adds an empty piece.
void create_output_file(Run& run, Cursor& cursor, Overwrite overwrite) {
    cursor.skip_spacing();
    std::string name;
    while (!is_control(cursor.peek())) {
        if (cursor.peek() != '$') name += cursor.take();
        else name += expand_directive(run, take_directive(cursor), cursor, false).value_or("");
    }
    run.has_target = run.host.open_target(std::string{trimmed(name)}, overwrite);
    if (!run.has_target) return;
    run.generated_line_count = 0;
    run.host.show_line_count(0);
}

// The directives that take a line to themselves and leave nothing of it. False for any other.
bool perform_statement(Run& run, const Directive& directive, Cursor& cursor, bool emit) {
    using enum Code;
    // Loops and conditions are called even with emit off, since a loop still has to take its body
    // out of the template; loop_fields, for one, records it first. new_file, set and inspect act
    // only with emit on.
    switch (directive.code) {
    case new_file:
    case new_file_ask:
        if (emit)
            create_output_file(run, cursor,
                               directive.code == new_file ? Overwrite::silently : Overwrite::if_user_agrees);
        break;
    case line_count: run.host.show_line_count(run.generated_line_count); break;
    case set:
        if (emit) set_user_variable(run, cursor);
        break;
    case inspect:
        if (emit) inspect_replacing(run, cursor);
        break;
    case condition: run_condition(run, directive, cursor, emit); break;
    case fields_by_offset:
    case fields_by_number:
    case base_fields:
    case fields_by_tab:
    case fields_and_statics:
    case all_fields:
    case fields_by_tab_with_subpanels: loop_fields(run, directive.code, emit); break;
    case statics: loop_statics(run, emit); break;
    case groups: loop_groups(run, emit); break;
    case repeats: loop_repeats(run, emit); break;
    case until_exit: loop_until_exit(run, emit); break;
    case panel_and_subpanels: loop_panel_and_subpanels(run, emit); break;
    case toolbar: switch_to_toolbar(run, emit); break;
    case languages: make_language_panels(run, cursor, emit); break;
    case no_sp_lv: run.splv_off = true; break;
    case no_hyphen: run.hyphen_replacement = true; break;
    case trace: run.generation_trace = true; break;
    default: return false;
    }
    return true;
}

} // namespace

Expansion expand_directive(Run& run, const Directive& directive, Cursor& cursor, bool emit) {
    using enum Code;
    const Code code = directive.code;
    if (perform_statement(run, directive, cursor, emit)) return drop_line;
    // The codes of user variables have no names in Code, so no case below could catch them: 45,
    // for one, is slot 5.
    if (const std::optional<size_t> slot = variable_slot(code)) return user_variable_text(run, *slot);
    if (is_format(code)) return format_dimension(run, code, cursor);

    const Definition& panel = run.panel().definition;
    switch (code) {
    case field_item:
    case group_item:
    case panel_item:
    case static_item:
    case menu_item:
    case font_item:
    case repeat_item:
    case colours_item:
    case window_item:
    case converse_item: return expand_item_value(run, directive, cursor);
    case field_name:
    case field_picture:
    case field_id:
    case initial_value:
    case protection:
    case group_name:
    case repeat_occurrences: return field_text(run, code);
    case foreground_name:
    case background_name:
    case foreground_rgb:
    case background_rgb: return context_colour_text(run, code);
    case column_width:
    case row_height:
    case column_span:
    case row_span:
    case leading_columns:
    case empty_columns: return html_value_text(run, code);
    case panel_name: return unless_empty(trimmed(panel[panel_def::name].text()));
    case program_length: return program_size_text(panel, panel_def::prog_len, panel_def::prog_len_l);
    case program_count: return program_size_text(panel, panel_def::prog_cnt, panel_def::prog_cnt_l);
    case gap: return std::to_string(run.gaps.item_gap);
    case file_name: return unless_empty(run.host.panel_file_name());
    case configuration: return configuration_value_text(run, cursor);
    case subpanel_of_key: return subpanel_for_key(run);
    case subpanel_type: return std::string{run.subpanel_type_char};
    case subpanel_field_name: return unless_empty(run.subpanel_control_text);
    case parent_panel: return unless_empty(trimmed(run.parent_panel_name.text()));
    case decimal_point: return std::string{run.host.decimal_point()};
    case dollar: return "$";
    case right_parenthesis: return ")";
    case quote: return "\"";
    // An empty text, unlike drop_line, keeps the rest of the line.
    case no_line_end: run.strip_line_end = true; return "";
    default: return std::string{copied_as_text(directive, cursor)};
    }
}

// Takes one plain character or one whole directive per call, so an operand is built piece by
// piece. The result can be drop_line, which the caller has to allow for.
Expansion take_operand_piece(Run& run, Cursor& cursor) {
    if (cursor.peek() != '$') return std::string{cursor.take()};
    return expand_directive(run, take_directive(cursor), cursor, true);
}

bool at_value_directive(const Cursor& cursor) { return is_value_directive(parse_directive_code(cursor.rest()).code); }

} // namespace wyn::generator
