#include "fields/word_wrap/word_wrap.h"

#include "core/panels/current.h"
#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "fields/records/field_queries.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"

namespace wyn {
namespace {

bool has_program_text() { return repeat_of(current.field) && !field_data_address().empty(); }

// From 1, among all of the group's rows.
int current_row() { return visible_occurrence() + repeat_of(current.field)[repeat_def::vert_disp]; }

// The current row and those below it, as far as the program has supplied them. A line is no wider than the
// field's own bytes, whatever else an occurrence holds.
std::vector<Bytes> lines_from_current_row() {
    const Repeat repeat = repeat_of(current.field);
    const size_t width = as_size(current.field[field_def::max_len]);
    const int count = repeat[repeat_def::vert_occ] - current_row() + 1;
    std::vector<Bytes> lines;
    for (int below = 0; below < count; ++below) {
        const Bytes line =
            slice(repeat_value_at(current.field, repeat, repeat[repeat_def::vert_disp] + below), 0, width);
        if (line.empty()) break;
        lines.push_back(line);
    }
    return lines;
}

void redisplay_rows() {
    const Restore selection{current.repeat, repeat_of(current.field)};
    sync_repeat_scroll_bar();
}

} // namespace

WrapResult wrap_text_rows() {
    if (!has_program_text()) return {};
    const WrapResult result = wrap_lines(lines_from_current_row());
    if (result.wrapped) redisplay_rows();
    return result;
}

bool split_text_row(int cursor) {
    if (!has_program_text() || !split_line(lines_from_current_row(), as_size(cursor))) return false;
    redisplay_rows();
    return true;
}

void pull_words_up() {
    if (!has_program_text()) return;
    refill_lines(lines_from_current_row());
    redisplay_rows();
}

bool has_next_text_row() {
    return has_program_text() && current_row() < repeat_of(current.field)[repeat_def::vert_occ];
}

bool has_previous_text_row() { return has_program_text() && current_row() > 1; }

} // namespace wyn
