// What the converse step tells the program in the converse record.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

// The LAST- items, for the current field that the action has just left.
void report_last_field(KeyAction action);

// KEY, MENU-ID and what else goes with an action that returns. A window switch is carried out here.
void report_return(KeyAction action);

// The NEXT- items, from NEXT-FLD-ID; that field becomes current. False when there is no such field.
// `left_repeat_id` is the repeat group of the field that was left.
bool report_next_field(KeyAction action, int left_repeat_id);

} // namespace wyn
