/*
 * Finds the target of a vertical move in one run through the panel's fields, stopping early on the
 * assumption that they come in order of row and column. If nothing lies in that direction and the
 * panel wraps, the search is repeated from beyond the opposite edge.
 */
#include "core/converse/cursor_movement.h"

#include "fields/records/output_state.h"
#include "wyn/records/panel_def.h"

#include <climits>

namespace wyn {
namespace {

// Both give the field on the nearest line that starts closest to the left of the column, else that line's first.
Field nearest_below(int row, int col) {
    Field found;
    for (const Field& field : current.panel.fields()) {
        if (field[field_def::row] <= row || !takes_cursor(field)) continue;
        // From column 20, with fields at 10, 18 and 30 on the next line, the loop takes 10, then
        // 18, and stops at 30.
        if (found && (field[field_def::row] != found[field_def::row] || field[field_def::col] > col)) break;
        found = field;
    }
    return found;
}

Field nearest_above(int row, int col) {
    Field found;
    for (const Field& field : current.panel.fields()) {
        if (!takes_cursor(field)) continue;
        if (field[field_def::row] >= row) break;
        // The first field of every further line replaces the one found, so the last line before
        // the row wins.
        if (!found || field[field_def::row] != found[field_def::row] || field[field_def::col] <= col) found = field;
    }
    return found;
}

bool cursor_wraps() { return current.panel[panel_def::curs_wrap] != CursorWrap::none; }

int id_or_current(const Field& field) { return field ? field.id() : current.field.id(); }

} // namespace

int field_below(int row, int col) {
    const Field field = nearest_below(row, col);
    // Every row lies below INT_MIN, so the second search starts at the top line.
    return id_or_current(field || !cursor_wraps() ? field : nearest_below(INT_MIN, col));
}

int field_above(int row, int col) {
    const Field field = nearest_above(row, col);
    return id_or_current(field || !cursor_wraps() ? field : nearest_above(INT_MAX, col));
}

} // namespace wyn
