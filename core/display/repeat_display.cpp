// Painting a repeat group, and scrolling it.
#include "controls/borders/field_border.h"
#include "controls/field_controls/control_state.h"
#include "controls/fills/fills.h"
#include "controls/scrolling/scroll_bars.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/groups/group_members.h"
#include "core/groups/groups.h"
#include "core/panels/screen_hooks.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/window_table/cell_scale.h"
#include "core/window_table/window_scrolling.h"
#include "fields/display/show_field.h"
#include "fields/records/field_queries.h"
#include "windows/context/drawing.h"
#include "wyn/key_codes.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int standard_page_characters = 5;

Displacement working_displacement() {
    return {converse_record[converse_data::next_vert], converse_record[converse_data::next_hor]};
}

BorderStyle frame_style(Border border) {
    return border == Border::standard ? BorderStyle::repeat_frame : static_cast<BorderStyle>(border);
}

void draw_frame(BorderStyle style, BorderStyle erase_style) {
    if (style == BorderStyle::none && erase_style == BorderStyle::none) return;
    const Repeat& repeat = current.repeat;
    const WindowDrawing on_window;
    draw_field_border(current.panel[panel_def::row] + repeat[repeat_def::row],
                      current.panel[panel_def::col] + repeat[repeat_def::col], repeat[repeat_def::width],
                      repeat[repeat_def::height], style, erase_style, repeat[repeat_def::colr]);
}

// False when the program has to be asked for them.
bool have_visible_rows() {
    if (!block_outside_display(current.repeat)) return true;
    if (slot_of(current.repeat)->field_data.source == BlockSource::none) {
        load_repeat_file_rows();
        return true;
    }
    events.pending_key = key::more;
    return false;
}

void set_bar_field(int id, int percent) {
    const Restore selection{current.field, current.panel.field(id)};
    if (current.field) set_scroll_position(percent, ScrollBar::field);
}

bool has_vertical_bar() {
    return current.repeat[repeat_def::vert_bar_id] != 0 || current.window[window_def::sbar_sw] == ScrollBars::repeat;
}

void set_vertical_bar(int displacement) {
    const int percent = repeat_scroll_percent(current.repeat, displacement);
    if (const int id = current.repeat[repeat_def::vert_bar_id]) set_bar_field(id, percent);
    else if (has_vertical_bar()) set_scroll_position(percent, ScrollBar::vertical);
}

void set_horizontal_bar(int displacement) {
    if (!scrolls_horizontally(current.repeat)) return;
    const int last = std::max(first_base_field(current.repeat)[field_def::max_len] - 1, 1);
    set_bar_field(current.repeat[repeat_def::hor_bar_id], displacement * 100 / last);
}

// Of the text that scrolls sideways: the current field's.
int last_character() { return std::max(current.field[field_def::max_len] - 1, 0); }

Displacement step_of(ScrollCode code) {
    const Repeat& repeat = current.repeat;
    const int shift = repeat[repeat_def::vert_shift];
    const int rows = shift > 0 ? shift : repeat[repeat_def::vert_vis] * repeat[repeat_def::hor_occ];
    int characters = repeat[repeat_def::hor_shift] > 0 ? repeat[repeat_def::hor_shift] : standard_page_characters;
    if (!scrolls_horizontally(repeat)) characters = 0;
    switch (code) {
    case ScrollCode::column_left: return {0, -1};
    case ScrollCode::column_right: return {0, 1};
    case ScrollCode::line_up: return {-1, 0};
    case ScrollCode::line_down: return {1, 0};
    case ScrollCode::page_up: return {-rows, 0};
    case ScrollCode::page_down: return {rows, 0};
    case ScrollCode::page_left: return {0, -characters};
    case ScrollCode::page_right: return {0, characters};
    default: return {};
    }
}

bool moves_by_thumb(ScrollCode code) {
    const Repeat& repeat = current.repeat;
    const LongCounters* counters = long_counters_of(repeat);
    const int64_t rows = (counters != nullptr ? counters->base : 0) + repeat[repeat_def::vert_occ];
    return code == ScrollCode::vertical_thumb && repeat[repeat_def::vert_vis] < rows;
}

Displacement scrolled(Displacement from, ScrollCode code, int percent) {
    const Displacement step = step_of(code);
    Displacement to{from.vertical + step.vertical, from.horizontal + step.horizontal};
    if (moves_by_thumb(code)) to.vertical = displacement_from_percent(current.repeat, percent);
    if (code == ScrollCode::horizontal_thumb) to.horizontal = percent * last_character() / 100;
    return {std::clamp(to.vertical, 0, last_displacement(current.repeat)),
            std::clamp(to.horizontal, 0, last_character())};
}

void remove_row_highlight() {
    const Restore selection{current};
    if (group_highlight_colour() != 0 && find_group(current.field[field_def::group_id]))
        update_group_choice(GroupChoice::remove, visible_occurrence());
}

bool lost_its_block() {
    const RepeatExtensionSlot* slot = slot_of(current.repeat);
    return slot != nullptr && slot->block_disp == no_block;
}

} // namespace

void draw_repeat_frame() {
    draw_frame(frame_style(current.repeat[repeat_def::bor_type]), BorderStyle::none);
    load_repeat_file_rows();
}

void erase_repeat_frame(Border border) { draw_frame(BorderStyle::none, frame_style(border)); }

// Scaled rows do not quite meet, and the window's background would show between them.
void paint_repeat_columns() {
    const Window& window = current.window;
    if (window[window_def::y_scale] == CellScale::y_steps * window[window_def::cell_height]) return;
    for (const int id : repeat_base_ids(current.repeat)) {
        const Field field = current.panel.field(id);
        const ControlKind kind = field[field_def::ctrl_type];
        const bool is_text = kind == ControlKind::custom || kind == ControlKind::entry;
        if (!is_text || field[field_def::bor_type] != Border::none || field[field_def::colr] == 0) continue;
        fill_cell_rect(current.panel[panel_def::row] + field[field_def::row], 0,
                       current.panel[panel_def::col] + field[field_def::col], field[field_def::width],
                       field[field_def::height] * current.repeat[repeat_def::vert_vis], field[field_def::colr]);
    }
}

void refresh_repeat_occurrences() {
    if (!have_visible_rows()) return;
    const Restore selection{current};
    const Repeat repeat = current.repeat;
    const Restore refreshing{repeat_refresh_active, true};
    const WindowDrawing on_window;
    for (const Field& field : fields_of_repeat(repeat)) {
        current.field = field;
        current.repeat = repeat;
        show_field_value();
        if (field[field_def::ctrl_type] == ControlKind::image) refresh_current_field();
    }
    redraw_field_mark(MarkScope::current_repeat);
}

void set_repeat_scroll_bars() {
    set_vertical_bar(current.repeat[repeat_def::vert_disp]);
    set_horizontal_bar(current.repeat[repeat_def::hor_disp]);
}

void scroll_repeat() {
    refresh_repeat_occurrences();
    set_repeat_scroll_bars();
}

void sync_repeat_scroll_bar() {
    const Restore selection{current};
    const Repeat repeat = current.repeat;
    const Displacement working = working_displacement();
    const DisplacedRepeat displaced{repeat, working.vertical, working.horizontal};
    refresh_repeat_occurrences();
    update_current_window();
    // The end of a file may have stopped the group short.
    converse_record.set(converse_data::next_vert, repeat[repeat_def::vert_disp]);
}

void scroll_repeat_by_key(ScrollCode code, int percent, bool keep_input) {
    if (!converse_record || !current.repeat) return;
    const Displacement from = working_displacement();
    const bool leaves_its_row = !keep_input && from.vertical == current.repeat[repeat_def::vert_disp];
    // The thumb may take the group's block away, and with it the place of the edited value.
    if (leaves_its_row && moves_by_thumb(code)) save_current_field_input();
    const Displacement to = scrolled(from, code, percent);
    if (to != from || (moves_by_thumb(code) && lost_its_block())) {
        if (leaves_its_row) {
            if (!moves_by_thumb(code)) save_current_field_input();
            remove_row_highlight();
        }
        converse_record.set(converse_data::next_vert, to.vertical);
        converse_record.set(converse_data::next_hor, to.horizontal);
        sync_repeat_scroll_bar();
    }
    if (has_vertical_bar() && (to.vertical != from.vertical || code == ScrollCode::vertical_thumb))
        set_vertical_bar(working_displacement().vertical);
    else if (to.horizontal != from.horizontal || code == ScrollCode::horizontal_thumb)
        set_horizontal_bar(to.horizontal);
}

} // namespace wyn
