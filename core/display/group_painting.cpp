// The box of the current group and the marks of its choice, for the model's screen hooks.
#include "controls/borders/field_border.h"
#include "controls/colours/field_colour.h"
#include "controls/field_controls/button_control.h"
#include "controls/field_controls/control_state.h"
#include "controls/fills/fills.h"
#include "core/display/panel_area.h"
#include "core/display/panel_display.h"
#include "core/fonts/fonts.h"
#include "core/groups/group_members.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_groups.h"
#include "core/statics/statics.h"
#include "core/text/text.h"
#include "fields/records/display_hooks.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/group_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/static_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

enum class Stroke { paint, erase };

// Only standard and flat are translated. The other borders are cast, so their numbers in Border
// and BorderStyle have to agree.
BorderStyle style_of(const Group& group) {
    const Border border = group[group_def::bor_type];
    if (border == Border::standard) return BorderStyle::group_frame;
    return border == Border::flat ? BorderStyle::flat_group_frame : static_cast<BorderStyle>(border);
}

void stroke_group_box(Stroke stroke) {
    const Group group = current.group;
    // A group with neither border nor colour ends here, so its title is not drawn or erased
    // either.
    if (group[group_def::bor_type] == Border::none && group[group_def::colr] == 0) return;
    const int row = group.panel()[panel_def::row] + group[group_def::row];
    const int col = group.panel()[panel_def::col] + group[group_def::col];
    // The border and caption routines take one style to paint and one to erase. This fills in the
    // one that the stroke asks for and passes none for the other.
    const auto when = [&](Stroke wanted, BorderStyle style) { return stroke == wanted ? style : BorderStyle::none; };

    select_font_color(group[group_def::font_id]);
    const BorderStyle style = style_of(group);
    draw_field_border(row, col, group[group_def::width], group[group_def::height], when(Stroke::paint, style),
                      when(Stroke::erase, style), stroke == Stroke::paint ? group[group_def::colr] : 0);

    const std::string title{trimmed(group[group_def::title])};
    if (title.empty()) return;
    // Without a style the title would be invalidated instead of drawn, and so be painted for ever.
    const BorderStyle title_style = style == BorderStyle::none ? BorderStyle::line : style;
    draw_frame_caption(row, col, title, when(Stroke::paint, title_style), when(Stroke::erase, title_style),
                       group[group_def::title_colr]);
}

// The bar takes its column and width from the group but its row and height from the member. A
// member without a height gets a plain line: 16 * 10 / 8 = 20 tenths at a CELL-HEIGHT of 8.
void fill_bar_behind(const Field& member, const Group& group, uint8_t colour) {
    const int height =
        member[field_def::height] != 0 ? member[field_def::height] : line_height_tenths(LineHeight::plain);
    fill_cell_rect(group.panel()[panel_def::row] + member[field_def::row], 0,
                   group.panel()[panel_def::col] + group[group_def::col], group[group_def::width], height, colour);
}

// The search makes the static it finds current, hence the Restore. A member of colour 0 never
// matches.
bool matches_static_beneath(const Field& member) {
    const Restore keep{current.static_item};
    return member[field_def::colr] != 0 && find_static(0, member[field_def::row], member[field_def::col]) &&
           current.static_item[static_def::colr] == member[field_def::colr];
}

// A picture that is already on the screen is painted again only during a first display.
void show_deselected_image() {
    if (current.field[field_def::curs_skip] == Usage::windowed) return redraw_field_control();
    show_fields_as_on_first_display();
}

// The selection is cleared before the mark is redrawn. Only radio buttons and images of type
// bitmap_radio_button have their mark redrawn here.
void deselect_current_field() {
    set_item_selected(false, current.field[field_def::occurrence]);
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind == ControlKind::radio_button) set_button_check(false);
    else if (kind == ControlKind::image && current.field[field_def::type] == FieldType::bitmap_radio_button)
        show_deselected_image();
}

} // namespace

void paint_group_box() { stroke_group_box(Stroke::paint); }

void erase_group_box() {
    if (current.window[window_def::paint_sw] == PaintState::displayed) stroke_group_box(Stroke::erase);
}

// The highlighted occurrence is stored even when no member is found. Drawing with occurrence 0
// stores 1, though the members are still looked up with 0; any other mode stores 0.
void update_group_choice(GroupChoice mode, int occurrence) {
    const Restore keep{current};
    const Group group = current.group;
    const bool highlight = mode == GroupChoice::draw;
    group.set(group_def::highlighted_occurrence, highlight ? std::max(occurrence, 1) : 0);

    const std::vector<Field> members = members_of_occurrence(group, occurrence);
    if (members.empty()) return;
    if (const Repeat repeat = repeat_of(members.front())) current.repeat = repeat;
    const uint8_t colour = highlight ? group_highlight_colour(group) : repeat_of(members.front())[repeat_def::colr];

    // All bars are filled before any value is shown. Each bar spans the whole group, so filling it
    // later would paint over the members already shown in its row.
    if (group[group_def::select_type] != SelectType::colour_if_current)
        for (const Field& member : members) fill_bar_behind(member, group, effective_colour(colour));
    for (const Field& member : members) {
        current.field = member;
        // With colour 0, or when the highlight falls on a member that has the colour of the static
        // beneath it, the value is shown without a colour being passed.
        if (colour == 0 || (highlight && matches_static_beneath(member))) show_field_value();
        else show_field_value(colour);
    }
}

// Deselects the members in the current field's occurrence and returns the id of the last one that
// was selected, or 0. With members 11, 12 and 13 of which 12 is selected, 12 is cleared and
// returned. The current field is not spared, so a selection made on it before the call is lost.
int sync_group_selection() {
    const Restore keep{current.field};
    int last_selected = 0;
    for (const Field& member : members_of_occurrence(group_of(current.field), current.field[field_def::occurrence])) {
        // Both the selection test and the deselection work on the current field.
        current.field = member;
        if (is_item_selected() == 0) continue;
        deselect_current_field();
        last_selected = member.id();
    }
    return last_selected;
}

} // namespace wyn
