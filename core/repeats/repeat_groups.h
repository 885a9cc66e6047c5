// The repeat groups of the current panel, and the fields that belong to them.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// Without making it current; false for a field outside any group.
Repeat repeat_of(const Field& field);
// Without such a group, none is current.
bool select_repeat(int id);

// 0 when none is free.
int lowest_free_repeat_id();

std::vector<int> repeat_base_ids(const Repeat& repeat);
Field first_base_field(const Repeat& repeat);
bool is_member_of(const Field& field, const Repeat& repeat);
// Base fields, occurrences and scroll bars, in the order of the fields area, wherever the first base field stands
// in it.
std::vector<Field> fields_of_repeat(const Repeat& repeat);
// The field of a base field's column at a visible occurrence; false when there is none.
Field repeat_field_at(const Repeat& repeat, int base_id, int occurrence);

// In the program's data.
int occurrence_count(const Repeat& repeat);
// The largest VERT-DISP, at which the last rows show; never below 0.
int last_displacement(const Repeat& repeat);
// HOR-SHIFT is neither 0 nor "down columns".
bool scrolls_horizontally(const Repeat& repeat);
// Older records whose character part ends at MISC-OPTIONS have none of its options.
bool has_misc_options(const Repeat& repeat);
// A click anywhere in a row chooses the row.
bool selects_whole_rows(const Repeat& repeat);

enum class OccurrenceMatch {
    exact,
    first_input_from, // the first at or behind that occurrence that is not output-only
};
// Makes current the current group's field in the column of either id, at a visible occurrence.
bool select_repeat_field(int id, int base_id, int occurrence, OccurrenceMatch match);
// Of the current group, which in a window that scrolls it must be in view; else the first base field. Made current.
int first_input_field_of_repeat();

void set_displacements(const Repeat& repeat, int vertical, int horizontal);

// Looking at a group under other displacements for a while.
class [[nodiscard]] DisplacedRepeat {
public:
    DisplacedRepeat(Repeat repeat, int vertical, int horizontal);
    ~DisplacedRepeat();
    DisplacedRepeat(const DisplacedRepeat&) = delete;
    DisplacedRepeat& operator=(const DisplacedRepeat&) = delete;

private:
    Repeat repeat_;
    int vertical_;
    int horizontal_;
};

// "?NCS": the cursor stays where it is when the window scrolls.
bool no_cursor_scroll();

} // namespace wyn
