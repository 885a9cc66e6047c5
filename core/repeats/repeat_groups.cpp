/*
 * Finds repeat groups of a panel and the fields that belong to them by comparing repeat ids. The
 * functions that take no group work on the shared `current`: select_repeat sets its group, and
 * select_repeat_field and first_input_field_of_repeat then search that group and leave the field
 * they find current. DisplacedRepeat changes a group's stored displacements for as long as it
 * lives.
 */
#include "core/repeats/repeat_groups.h"

#include "core/configuration/configuration.h"
#include "core/panels/screen_hooks.h"
#include "fields/records/field_queries.h"
#include "fields/records/output_state.h"
#include "wyn/records/field_def.h"
#include "wyn/records/repeat_def.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

constexpr int highest_automatic_id = 100;

} // namespace

Repeat repeat_of(const Field& field) {
    const int id = field[field_def::repeat_id];
    return id == 0 ? Repeat{} : field.panel().repeat(id);
}

bool select_repeat(int id) {
    current.repeat = current.panel.repeat(id);
    return static_cast<bool>(current.repeat);
}

int lowest_free_repeat_id() {
    // Ids above the limit are not tried: with 1 to 100 taken the result is 0, even when 101 is
    // free.
    for (int id = 1; id <= highest_automatic_id; ++id)
        if (!current.panel.repeat(id)) return id;
    return 0;
}

std::vector<int> repeat_base_ids(const Repeat& repeat) {
    // The stored count may exceed the array of base ids, so the smaller of the two decides: room
    // for 20 and a count of 25 gives 20 ids.
    const size_t room = repeat[repeat_def::base_ids].size() / sizeof(int16_t);
    std::vector<int> ids(std::min(room, as_size(repeat[repeat_def::fld_cnt])));
    for (size_t index = 0; index < ids.size(); ++index) ids[index] = repeat[repeat_def::base_ids.word(index)];
    return ids;
}

Field first_base_field(const Repeat& repeat) { return repeat.panel().field(repeat[repeat_def::base_ids.word(0)]); }

bool is_member_of(const Field& field, const Repeat& repeat) {
    // Id 0 means no group, so two zeros must not count as a match.
    return field[field_def::repeat_id] != 0 && field[field_def::repeat_id] == repeat[repeat_def::id];
}

std::vector<Field> fields_of_repeat(const Repeat& repeat) {
    std::vector<Field> fields = repeat.panel().fields();
    std::erase_if(fields, [&](const Field& field) { return !is_member_of(field, repeat); });
    return fields;
}

Field repeat_field_at(const Repeat& repeat, int base_id, int occurrence) {
    for (const Field& field : fields_of_repeat(repeat))
        if (base_field_id(field) == base_id && visible_occurrence(field) == occurrence) return field;
    return {};
}

int occurrence_count(const Repeat& repeat) { return repeat[repeat_def::vert_occ] * repeat[repeat_def::hor_occ]; }

int last_displacement(const Repeat& repeat) {
    // With 10 rows, 4 of them visible, and 3 occurrences in each, the result is 6 * 3 = 18. More
    // visible rows than rows gives 0.
    const int hidden_rows = repeat[repeat_def::vert_occ] - repeat[repeat_def::vert_vis];
    return std::clamp(hidden_rows * repeat[repeat_def::hor_occ], 0, INT16_MAX);
}

bool scrolls_horizontally(const Repeat& repeat) {
    return repeat[repeat_def::hor_shift] != 0 && repeat[repeat_def::hor_shift] != repeat_def::down_columns;
}

bool has_misc_options(const Repeat& repeat) {
    constexpr size_t oldest_options = 3;
    return repeat.part(Part::character).size() > oldest_options;
}

bool selects_whole_rows(const Repeat& repeat) {
    return has_misc_options(repeat) && repeat[repeat_def::click_outside_column];
}

bool select_repeat_field(int id, int base_id, int occurrence, OccurrenceMatch match) {
    const int wanted = occurrence == 0 ? 1 : occurrence;
    for (const Field& field : fields_of_repeat(current.repeat)) {
        if (field.id() != id && base_field_id(field) != base_id) continue;
        const int found = visible_occurrence(field);
        // The first hit in the order of the fields area wins, which need not be the lowest
        // occurrence: from 3 on, a 5 that stands before the 3 is taken. Without a hit the current
        // field stays.
        if (match == OccurrenceMatch::exact ? found != wanted : found < wanted || !takes_cursor(field)) continue;
        current.field = field;
        return true;
    }
    return false;
}

int first_input_field_of_repeat() {
    const bool must_be_in_view = current.window[window_def::sbar_sw] == ScrollBars::repeat;
    for (const Field& field : fields_of_repeat(current.repeat)) {
        // The two tests below take no field and ask about the current one, so each candidate is
        // made current first.
        current.field = field;
        if (!is_output_only() && (!must_be_in_view || is_field_in_view())) return field.id();
    }
    current.field = first_base_field(current.repeat);
    return current.field.id();
}

bool no_cursor_scroll() {
    // Read at the first call only; a later change of the configuration has no effect.
    static const bool on = static_cast<uint8_t>(config_number("?NCS")) != 0;
    return on;
}

// The members are initialised in the order of their declaration, so the old displacements are read
// from repeat_, as the parameter has been moved from by then.
DisplacedRepeat::DisplacedRepeat(Repeat repeat, int vertical, int horizontal)
    : repeat_{std::move(repeat)}, vertical_{repeat_[repeat_def::vert_disp]}, horizontal_{
                                                                                 repeat_[repeat_def::hor_disp]} {
    set_displacements(repeat_, vertical, horizontal);
}

// Puts back the displacements found at construction, also over any that were set in the meantime.
DisplacedRepeat::~DisplacedRepeat() { set_displacements(repeat_, vertical_, horizontal_); }

void set_displacements(const Repeat& repeat, int vertical, int horizontal) {
    repeat.set(repeat_def::vert_disp, vertical);
    repeat.set(repeat_def::hor_disp, horizontal);
}

} // namespace wyn
