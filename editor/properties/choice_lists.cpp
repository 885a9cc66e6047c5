/*
 * Lets the user pick a property's value from a list instead of typing it. `choose_property_value`
 * serves the rows of the property table and `choose_hosted_value` those that a hosted control
 * adds. Both turn the possible values into text lines, and `converse_choice_list` shows them in a
 * sub-panel and answers an index. A new choice goes into the row's cell, or for a font into the
 * text buffer, and is then reported as a change. Which key closed the list is read from
 * `session.converse` afterwards, so no other dialog may run in between.
 */
#include "core/api/call_api_function.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/properties/grid_state.h"
#include "editor/properties/hosted_properties.h"
#include "editor/properties/row_editors.h"
#include "editor/value_editors/row_window.h"
#include "editor/windows/editor_windows.h"
#include "wyn/records/color_def.h"
#include "wyn/records/font_def.h"

namespace wyn::editor {
namespace {

using ChoiceLines = std::vector<std::string>;
// From 0.
using LineIndex = std::optional<size_t>;

// Answers the line chosen with a click, the space bar or Enter; `session.converse` tells which it was.
LineIndex converse_choice_list(const EditedRow& edited, const ChoiceLines& lines, LineIndex preselected) {
    std::array<uint8_t, choice_panel::max_lines * choice_panel::line_size> area{};
    fill_bytes(area, ' ');
    // Lines past `choice_panel::max_lines` are not shown; the smaller count also keeps the writes
    // inside `area`.
    const int count = std::min<int>(std::ssize(lines), choice_panel::max_lines);
    for (int index = 0; index < count; ++index) RecordView::plain(area).set(choice_panel::line(index), lines[index]);

    layout_property_subpanel(open_property_subpanel(edited, choice_panel::name));
    call_api_function(Function::set_panel_fields, area.data());
    set_dialog_repeat_rows(count);
    display_editor_window();

    const RecordBuffer& converse = session.converse;
    converse.set(converse_data::next_panel, choice_panel::name);
    converse.set(converse_data::next_fld_id, choice_panel::line_field);
    converse.set(converse_data::next_occurs, preselected.value_or(0) + 1);
    const KeyCode ended_by = get_editor_input();
    const int line = converse[converse_data::last_occurs];
    close_property_subpanel(choice_panel::name);
    if (ended_by != key::select && ended_by != key::enter) return std::nullopt;
    // A line past the last one falls back to the line that the list opened on.
    if (line > count) return preselected;
    return line >= 1 ? LineIndex{static_cast<size_t>(line - 1)} : std::nullopt;
}

bool chosen_by_selecting() { return session.converse[converse_data::key] == key::select; }

void enter_choice(int row, std::string_view value) {
    set_property_value(row, value);
    report_property_changed(true);
}

// Without an "=", `find` gives `npos` and the whole line is the value: "1 = True" yields "1",
// "Selected" yields itself. The result points into `line`, which must outlive it.
std::string_view value_of_line(std::string_view line) { return trimmed(line.substr(0, line.find('='))); }

// The last line whose value the cell begins with. A control's named values are shown after their numbers.
LineIndex mark_current_choice(int row, const ChoiceLines& lines) {
    const std::string_view cell = property_value(row);
    LineIndex marked;
    for (size_t line = 0; line < lines.size(); ++line) {
        const std::string_view value = value_of_line(lines[line]);
        // Every cell begins with an empty value, so empty ones are skipped. With the values "1"
        // and "12" in that order, the cell "12" matches both and the second stays marked.
        if (!value.empty() && cell.starts_with(value)) marked = line;
    }
    return marked;
}

void choose_one_line(const EditedRow& edited, const ChoiceLines& lines, LineIndex present) {
    const LineIndex chosen = converse_choice_list(edited, lines, present);
    // Choosing the present line leaves the cell as it is, with any name shown after the number.
    // When no line was marked, every choice counts as a change.
    if (chosen && chosen != present) enter_choice(edited.row, value_of_line(lines[*chosen]));
}

void toggle_one_bit(const EditedRow& edited, ChoiceLines lines) {
    const std::string_view cell = trimmed(property_value(edited.row));
    const uint8_t bits = cell.empty() ? 0 : parse_hex_pair(cell);
    for (size_t bit = 0; bit < lines.size(); ++bit) lines[bit][0] = (bits >> bit & 1) != 0 ? '+' : ' ';
    const LineIndex chosen = converse_choice_list(edited, lines, std::nullopt);
    // Enter closes the list without flipping the bit of the line it was pressed on.
    if (chosen && chosen_by_selecting()) enter_choice(edited.row, hex_literal(bits ^ 1 << *chosen));
}

struct SystemColourChoice {
    std::string_view name;
    int index; // as Windows numbers it
};
constexpr SystemColourChoice system_colour_choices[]{
    {"Window text", 8}, {"Window", 5},       {"Highlight text", 14}, {"Highlight", 13},        {"Menu text", 7},
    {"Menu", 4},        {"Button text", 18}, {"Button", 15},         {"Button highlight", 20}, {"Button shadow", 16},
};
constexpr size_t other_system_colour_line = std::size(system_colour_choices);
constexpr size_t custom_colour_line = other_system_colour_line + 1;
// A control's colour is a system colour's index with this bit, or else red, green and blue.
constexpr int32_t system_colour_bit = INT32_MIN;

size_t line_of_colour(int32_t colour) {
    if (colour >= 0) return custom_colour_line;
    return std::ranges::find(system_colour_choices, colour & UINT8_MAX, &SystemColourChoice::index) -
           system_colour_choices;
}

void query_custom_colour(int row) {
    const RecordBuffer query{color_def::layout};
    const RecordView colour = color_def::fg_bg(query, color_def::foreground);
    colour.set(color_def::type, ColourType::query);
    call_api_function(Function::query_color, query);
    // The type still standing at `query` means that no colour was taken.
    if (colour[color_def::type] == ColourType::query) return;
    // Red is the lowest byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    enter_choice(
        row, std::to_string(colour[color_def::red] | colour[color_def::green] << 8 | colour[color_def::blue] << 16));
}

void choose_hosted_colour(const EditedRow& edited) {
    ChoiceLines lines;
    for (const SystemColourChoice& choice : system_colour_choices) lines.emplace_back(choice.name);
    lines.insert(lines.end(), {"Other system color", "Custom color"});

    const size_t present = line_of_colour(parse_long(property_value(edited.row)));
    // A cancelled list is treated like the "Other system color" line, on which neither branch
    // below acts.
    const size_t chosen = converse_choice_list(edited, lines, present).value_or(other_system_colour_line);
    if (chosen == custom_colour_line && chosen_by_selecting()) query_custom_colour(edited.row);
    else if (chosen < other_system_colour_line && chosen != present)
        enter_choice(edited.row, std::to_string(system_colour_bit | system_colour_choices[chosen].index));
}

std::string format_font_text(const RecordBuffer& font) {
    std::string text = "name=" + std::string{trimmed(font[font_def::name])};
    // Three zeros turn tenths of a point into ten-thousandths: 120 decipoints, or 12 points,
    // become 120000.
    text += ";size=" + format_number(font[font_def::decipoints]) + "000";
    text += font[font_def::weight] != FontWeight::normal ? ";weight=900" : ";weight=500";
    if (font[font_def::italic] != YesNo::unset) text += ";italic=1";
    if (font[font_def::underline] != YesNo::unset) text += ";underline=1";
    if (font[font_def::strike_out] != YesNo::unset) text += ";strikethrough=1";
    return text;
}

void query_hosted_font() {
    static constexpr Layout with_long_name{{8, font_def::entry_num_len, 6, 80}};
    const RecordBuffer font{with_long_name};
    call_api_function(Function::query_font, font);
    // A height of zero after the call is taken as no font chosen, and the old value stays.
    if (font[font_def::height] == 0) return;
    set_property_text(format_font_text(font));
    report_property_changed(true);
}

} // namespace

void choose_property_value(const EditedRow& edited) {
    const PropertyRow& row = property_row(edited.row);
    const PropertyOptions options =
        row.sections.empty()
            ? row.options
            : options_for(row.sections, session.field[field_def::ctrl_type], session.field[field_def::type]);
    ChoiceLines lines;
    for (const PropertyOption& option : options) lines.push_back(option.line());
    if (row.form == PropertyForm::bit_set) toggle_one_bit(edited, lines);
    else choose_one_line(edited, lines, mark_current_choice(edited.row, lines));
}

void choose_hosted_value(const EditedRow& edited) {
    const std::string_view value = trimmed(property_value(edited.row));
    switch (const HostedKind kind = property_grid.hosted_kinds.at(edited.row)) {
    case HostedKind::font: return query_hosted_font();
    case HostedKind::colour: return choose_hosted_colour(edited);
    case HostedKind::boolean: return choose_one_line(edited, {"1 = True", "0 = False"}, value.starts_with('1') ? 0 : 1);
    case HostedKind::selectable: return choose_one_line(edited, {"Selected", "Not selected"}, value.empty() ? 1 : 0);
    default:
        constexpr HostedKind last_list{8999};
        // Kinds 1 to 8999 are the numbers of the control's own lists. The others that get here
        // have no lines, so the list can only answer that nothing was chosen.
        const ChoiceLines lines =
            kind > HostedKind::text && kind <= last_list ? read_named_values(kind) : ChoiceLines{};
        return choose_one_line(edited, lines, mark_current_choice(edited.row, lines));
    }
}

} // namespace wyn::editor
