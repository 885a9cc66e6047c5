// What follows from the SELECT-TYPE of the group in `session.group`.
#pragma once

#include "wyn/records/group_def.h"

namespace wyn::editor {

// A group has one of its two colours: that of its current member, or its own.
constexpr bool colours_current_member(SelectType type) {
    return type == SelectType::colour_if_current || type == SelectType::colour_contiguous ||
           type == SelectType::colour_hold;
}
constexpr Byte used_group_colour(SelectType type) {
    return colours_current_member(type) ? group_def::cur_colr : group_def::colr;
}
constexpr Byte unused_group_colour(SelectType type) {
    return colours_current_member(type) ? group_def::colr : group_def::cur_colr;
}

// A group that has become a mere frame, or has ceased to be one, is deleted and loses or gathers its members.
// The caller sets it again.
void follow_select_type(SelectType former);

} // namespace wyn::editor
