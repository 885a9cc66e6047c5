// The tab order of the current panel, and the steps that Tab and Back-tab take through it. The list itself is
// `current.panel.tab_order()`.
#pragma once

#include "core/panels/current.h"

namespace wyn {

// The field's 1-based position, 0 when it has none. TAB-NUM may lag behind it.
int tab_order_index(int id);
// At the field's TAB-NUM or, when that is 0, behind the fields that precede it by row and column.
void add_field_to_tab_order(const Field& field = current.field);
void remove_from_tab_order(const Field& field = current.field);
// Takes the field out and puts it in again at the position, unless it stands there.
void move_in_tab_order(const Field& field, int position);
// The same, right behind another field.
void move_behind_in_tab_order(const Field& field, const Field& previous);

// The id of the next field that takes input. The current field stays as it is.
int next_tab_field(int from_id);
int previous_tab_field(int from_id);

enum class TabWrap { none, wrapped, left_for_subpanel };
// Of the last step.
TabWrap get_tab_wrap_state();

} // namespace wyn
