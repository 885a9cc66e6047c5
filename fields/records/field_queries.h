// Questions about fields that change nothing, and the search for a field by its name.
#pragma once

#include "core/panels/current.h"

#include <span>

namespace wyn {

bool is_scroll_bar_field(const Field& field = current.field);
bool is_list_box(const Field& field = current.field);
bool is_image(const Field& field = current.field);
bool is_hosted_control(const Field& field = current.field);
// OCCURRENCE, with 0 counted as 1.
int visible_occurrence(const Field& field = current.field);
// The field's own id, or for an occurrence its base field's.
int base_field_id(const Field& field = current.field);

// 'r', 'c' or 'j'; 0 for text that stays on the left.
char justify_class(bool editing);
bool shifts_left_for_input();

// Searches the current panel, the window's other panels, then those of its owners. The panel and window of the
// field found stay current. 0 for none.
int find_field_by_name(std::string_view name);

// When the position starts the date's four-digit year, blanks that year in the buffer.
bool is_four_digit_year_at(std::span<char> buffer, int position);

} // namespace wyn
