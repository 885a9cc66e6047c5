#include "controls/scrolling/scroll_bars.h"

#include "controls/field_controls/field_control.h"
#include "controls/fills/pixel_fills.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/unit_converters.h"
#include "fields/records/output_state.h"
#include "windows/context/handles.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

// Where a bar begins on one axis, and how far it reaches.
struct Span {
    int& start;
    int& length;
};

// A bar as seen along its direction, so that one rule serves both kinds.
struct BarOnFrame {
    Span along;
    Span across;
    int cell_along;
    int frame_end_across;
    std::optional<int> other_bar_thickness;
};

// The frame runs half a cell outside the group; its bars run along the whole of it, and share the corner.
void fit_to_frame(const BarOnFrame& bar) {
    const int edge = three_d_mode() != 0 ? 2 : 0;
    bar.along.start += edge - (bar.cell_along - bar.cell_along / 2);
    bar.along.length += bar.cell_along + 1 - 2 * edge;
    if (!bar.other_bar_thickness) return;
    bar.across.start = bar.frame_end_across - bar.across.length - edge;
    bar.along.length -= *bar.other_bar_thickness - 1;
}

ControlPlace scroll_bar_place(const Field& field, bool vertical) {
    ControlPlace place = field_control_place(field);
    const Repeat repeat = repeat_of(field);
    if (repeat[repeat_def::bor_type] != Border::standard) return place;

    const Panel& panel = field.panel();
    const RECT group =
        cell_rectangle(panel[panel_def::row] + repeat[repeat_def::row], panel[panel_def::col] + repeat[repeat_def::col],
                       repeat[repeat_def::width], repeat[repeat_def::height]);
    std::optional<int> other_thickness;
    if (const Field other = panel.field(repeat[vertical ? repeat_def::hor_bar_id : repeat_def::vert_bar_id]))
        other_thickness = vertical ? field_control_place(other).height : field_control_place(other).width;

    const Span x{place.x, place.width};
    const Span y{place.y, place.height};
    if (vertical) fit_to_frame({y, x, row_to_y(1), group.right + 1 + column_to_x(1) / 2, other_thickness});
    else fit_to_frame({x, y, column_to_x(1), group.bottom + 1 + row_to_y(1) / 2, other_thickness});
    return place;
}

} // namespace

void create_scrollbar_field() {
    const bool vertical = current.field[field_def::ctrl_type] == ControlKind::vertical_scroll_bar;
    const HWND bar =
        create_field_control("SCROLLBAR", "", WS_VISIBLE | (vertical ? SBS_VERT : SBS_HORZ),
                             scroll_bar_place(current.field, vertical), field_control_id(wants_coloured_control()));
    if (!bar) return;
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    UpdateWindow(bar);
}

void set_scroll_position(int position, ScrollBar bar) {
    if (bar != ScrollBar::field) {
        SetScrollPos(window_handle(), bar == ScrollBar::vertical ? SB_VERT : SB_HORZ, position, TRUE);
        return;
    }
    // Setting a position would enable the bar and draw it.
    const Protection output = effective_output_state();
    if (output != Protection::greyed && output != Protection::hidden)
        SetScrollPos(field_control_handle(), SB_CTL, position, TRUE);
}

} // namespace wyn
