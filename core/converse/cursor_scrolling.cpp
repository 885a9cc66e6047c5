// Keeping the cursor in view: the window follows the cursor, and after a scroll the cursor follows the window.
#include "controls/caret/entry_caret.h"
#include "core/configuration/configuration.h"
#include "core/converse_record/converse_record.h"
#include "core/events/event_state.h"
#include "core/repeats/repeat_groups.h"
#include "core/window_table/position_units.h"
#include "core/window_table/window_hooks.h"
#include "core/window_table/window_scrolling.h"
#include "core/window_table/window_table.h"
#include "fields/editing/edit_state.h"
#include "fields/editing/editing_modes.h"
#include "fields/records/field_kinds.h"
#include "fields/records/output_state.h"
#include "windows/input_hooks.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

// Field widths are held in tenths of a cell, while window positions and sizes count whole cells.
constexpr int tenths = 10;

// One direction of the current window.
struct Axis {
    // These name words of the window record and hold no values. Each method reads the current
    // window afresh, so the same Axis describes the owner as soon as that is selected.
    Word disp;
    Word size;
    Word total;
    Word cell;
    ScrollBar bar;

    int origin() const { return current.window[disp]; }
    int visible() const { return current.window[size]; }
    // At least 1, because other sizes are divided by it.
    int cell_pixels() const { return std::max<int>(current.window[cell], 1); }
    bool scrolls() const { return visible() < current.window[total]; }
    // The end is excluded: origin 5 with 10 visible cells shows 5 to 14.
    bool shows(int position) const { return position >= origin() && position < origin() + visible(); }
    void set_origin(int position) const { current.window.set(disp, position); }

    // The cells kept in view beyond the cursor; none in a small window.
    int margin() const {
        constexpr int margin_pixels = 32;
        // With cells of 16 pixels the margin is 2, provided that at least 6 cells are visible.
        return visible() >= 3 * margin_pixels / cell_pixels() ? margin_pixels / cell_pixels() : 0;
    }
    void update_bar() const {
        if (scrolls()) set_window_scroll_bar(position_from_displacement, bar);
    }
    // Answers whether the window now needs a scroll bar that it did not have.
    bool grow_total() const {
        const bool scrolled_before = scrolls();
        // The total only grows. With 30 cells visible of 30, an origin of 5 raises it to 35, and
        // the window now scrolls.
        current.window.set(total, std::max<int>(current.window[total], origin() + visible()));
        return scrolls() && !scrolled_before;
    }
};

constexpr Axis rows{window_def::vert_disp, window_def::height, window_def::tot_height, window_def::cell_height,
                    ScrollBar::vertical};
constexpr Axis columns{window_def::hor_disp, window_def::width, window_def::tot_width, window_def::cell_width,
                       ScrollBar::horizontal};

// The initializers read the current window, so `Origin{}` means its position at this moment and
// serves below both as a snapshot and for comparison.
struct Origin {
    int row = rows.origin();
    int col = columns.origin();

    bool operator==(const Origin&) const = default;
    void apply() const {
        rows.set_origin(row);
        columns.set_origin(col);
    }
};

int top_margin() { return current.window[window_def::sbar_sw] == ScrollBars::repeat ? 0 : rows.margin(); }

// Counts the cursor's own row too. `distance` is that row's from the top of the window.
int bottom_margin(int distance) {
    // Read once, on the first call, and kept for the rest of the run.
    static const int configured_pixels = config_number("?VTS");
    if (configured_pixels == 0) return top_margin() + 1;
    // With 64 pixels configured, cells of 16, a distance of 20 and 10 visible rows, this gives 4.
    // The lower limit of 1 is the cursor's own row.
    return std::max(std::min({distance, configured_pixels / rows.cell_pixels(), rows.visible()}), 1);
}

void bring_row_into_view(int row) {
    const int distance = row - rows.origin();
    const int margin = rows.scrolls() && !in_no_field_mode() ? bottom_margin(distance) : 0;
    // Example with a margin of 2 and nothing configured: row 12 in a window of 10 rows at origin 0
    // moves the origin to 12 + 3 - 10 = 5. Rows 5 to 14 then show, two of them below the cursor.
    if (distance < 0) rows.set_origin(std::max(row - top_margin(), 0));
    else if (distance + margin >= rows.visible()) rows.set_origin(row + bottom_margin(distance) - rows.visible());
}

void bring_column_into_view(int col) {
    const int distance = col - columns.origin();
    if (distance < 0) columns.set_origin(std::max(col - columns.margin(), 0));
    else if (distance >= columns.visible()) columns.set_origin(col + columns.margin() + 1 - columns.visible());

    // Shows the field up to its right edge if it is narrower than the window. At column 35, 10
    // cells wide in a window of 40, it needs origin 5. Its start stays in view, as the origin
    // cannot pass the field's column this way.
    const int field_width = current.field[field_def::width] / tenths;
    if (!in_no_field_mode() && field_width < columns.visible())
        columns.set_origin(std::max(columns.origin(), col + field_width - columns.visible()));
}

// For these the caret is placed from here; for other fields move_origin_to reports no shift.
bool has_own_caret() {
    return in_no_field_mode() || is_custom_field() || current.field[field_def::ctrl_type] == ControlKind::image;
}

// Places the caret as well as answering, so it is also called for that effect alone.
bool caret_falls_outside(int row, int col, const Caret& caret, int width) {
    return place_entry_caret(row, col, caret.position, caret.text, width, edit_caret_style());
}

// Uncovers more of a field that the window cuts off, before its text has to shift.
int place_caret_in_view(int row, int col, const Caret& caret) {
    // The room from the field's column to the window's edge, in tenths. With 20 columns visible
    // from 0 and a field 100 tenths wide at column 15, it starts at 50; five columns of scrolling
    // uncover the rest.
    int width = (columns.origin() + columns.visible() - col) * tenths;
    for (; caret_falls_outside(row, col, caret, std::min(width, caret.width)); width += tenths) {
        // The whole field is uncovered and the caret still falls outside, so only a shift of the
        // text can help.
        if (width >= caret.width) return 1;
        columns.set_origin(columns.origin() + 1);
    }
    return 0;
}

// The column comes before the caret, because the room for the caret is measured from the new
// column origin.
int move_origin_to(int row, int col, const Caret& caret) {
    bring_row_into_view(row);
    bring_column_into_view(col);
    return has_own_caret() ? place_caret_in_view(row, col, caret) : 0;
}

// Answers whether the window was sized again, as a new scroll bar takes room from its cells.
bool make_room_for_origin(const Origin& on_screen) {
    const Origin wanted;
    if (wanted == on_screen) return false;
    // Kept in a variable so that both totals grow, whatever the first answer is.
    const bool new_vertical_bar = rows.grow_total();
    if (!columns.grow_total() && !new_vertical_bar) return false;
    // The window is sized at the position still on the screen; the wanted origin is put back
    // afterwards. The cells lost to the bar make the caller work out the origin again.
    on_screen.apply();
    size_panel_window();
    wanted.apply();
    return true;
}

void bring_row_into_view_of_owner(int row) {
    const Window owner = owner_of(current.window);
    if (!owner) return;
    // The row's pixel position in the owner. It must be computed before the owner is selected,
    // since `rows` reads the current window.
    const int y = rows.cell_pixels() * (row - rows.origin()) + current.window[window_def::row] * window_y_unit();

    const Restore selection{current};
    // From here on `rows` describes the owner, until the selection is restored on return.
    select_window(owner);
    const Origin before;
    const int owner_row = y / rows.cell_pixels();
    const int distance = owner_row - rows.origin();
    const int overhang = distance + bottom_margin(distance) - rows.visible();
    // Moves by no more than is needed: owner row 12 with 10 rows visible from 0 and a bottom
    // margin of 1 overhangs by 3, which gives origin 3.
    rows.set_origin(distance < 0 ? std::max(owner_row, 0) : rows.origin() + std::max(overhang, 0));
    if (Origin{} == before) return;
    scroll_client_area(before.row, before.col);
    rows.update_bar();
}

// Tests only the cell where the field starts, so a field cut off at the right still counts as in
// view.
bool is_in_view(const Field& field) {
    return rows.shows(current.panel[panel_def::row] + field[field_def::row]) &&
           columns.shows(current.panel[panel_def::col] + field[field_def::col]);
}

bool right_edge_in_view(const Field& field) {
    const int edge = current.panel[panel_def::col] + field[field_def::col] + field[field_def::width] / tenths;
    return edge <= columns.origin() + columns.visible();
}

Field first_visible_field() {
    // The current field is preferred, but only with its right edge in view. The search after it is
    // content with a visible start.
    if (takes_cursor(current.field) && is_in_view(current.field) && right_edge_in_view(current.field))
        return current.field;
    for (const Field& field : current.panel.fields())
        if (is_in_view(field) && takes_cursor(field)) return field;
    return {};
}

} // namespace

bool is_field_in_view() { return is_in_view(current.field); }

void select_first_visible_field() {
    // With no such field the id stays as it was, which is why scroll_window clears it beforehand.
    if (const Field field = first_visible_field()) events.clicked_field_id = static_cast<int16_t>(field.id());
}

ScrollResult scroll_to_field(int row, int col, const Caret& caret) {
    // Nothing moves in a window without a visible cell, or while a scroll made by the user is to
    // be kept.
    if (rows.visible() < 1 || columns.visible() < 1 || edit_state.keep_scroll_position ||
        converse_record[converse_data::curs_sw] == CursorShow::keep_scroll)
        return {};

    const Origin on_screen;
    for (const Axis& axis : {rows, columns})
        if (!axis.scrolls()) axis.set_origin(0);
    // This changes only the origin in the window record; the screen follows with
    // scroll_client_area.
    int caret_shift = move_origin_to(row, col, caret);
    // A tab page never follows the cursor, and neither does its owner then.
    if (Origin{} != on_screen && current.window[window_def::bor_type] == WindowBorder::tab) {
        on_screen.apply();
        return {caret_shift, false};
    }
    if (make_room_for_origin(on_screen)) {
        // The new bar left fewer cells, so the origin is worked out once more, and that in turn
        // may call for the other bar.
        caret_shift = move_origin_to(row, col, caret);
        make_room_for_origin(on_screen);
    }

    const bool scrolled = Origin{} != on_screen;
    if (scrolled) {
        // Gets the old origin, as the window record already holds the new one.
        scroll_client_area(on_screen.row, on_screen.col);
        // Called for its effect: the caret has to be placed again once the client area has moved.
        if (has_own_caret()) caret_falls_outside(row, col, caret, caret.width);
        rows.update_bar();
        columns.update_bar();
    }
    // Done even if this window did not scroll, since the row may still be out of view in the
    // owner.
    if (no_cursor_scroll()) bring_row_into_view_of_owner(row);
    return {caret_shift, scrolled};
}

// Adds the panel's place in the window: row 5 of a panel that starts at row 2 is window row 7.
ScrollResult scroll_to_panel_cell(int row, int col, const Caret& caret) {
    return scroll_to_field(current.panel[panel_def::row] + row, current.panel[panel_def::col] + col, caret);
}

} // namespace wyn
