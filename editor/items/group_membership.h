// The members of a group or repeat group are the fields inside its rectangle. These work on `session.group`
// and `session.repeat`.
#pragma once

#include "wyn/record_buffer.h"

#include <vector>

namespace wyn::editor {

// Whether its rows come from a data file. Such a repeat group has as many as there may be, and no program data.
bool names_a_file(const RecordBuffer& repeat);
void give_repeat_the_rows_of_a_file();

std::vector<int> group_member_ids();
std::vector<int> repeat_member_ids();
// The count and the lengths follow. A group keeps its title, a repeat group its values or file reference.
void set_group_members(const std::vector<int>& ids);
void set_repeat_members(const std::vector<int>& ids);

// Lists the fields inside. Answers the repeat group of the last one that has any, else 0.
int gather_group_members();
// Also takes the scroll bars inside, and stretches them along the repeat group.
void gather_repeat_members();

// SET-GROUP-DEF and SET-REPEAT-DEF of the buffer.
void store_group();
void store_repeat();
// For a repeat group whose members have changed: also shows it from its first occurrence, with its scroll bars.
void store_rebuilt_repeat();

// Set the buffered one, which has been deleted, again with its members gathered anew.
void rebuild_group();
void rebuild_repeat();
// These make it current, fetch it and delete it; its fields stay.
void delete_group_by_id(int id);
void delete_repeat_by_id(int id);
// Delete and rebuild. The current item stays, and is fetched again.
void rebuild_group_by_id(int id);
void rebuild_repeat_by_id(int id);

} // namespace wyn::editor
