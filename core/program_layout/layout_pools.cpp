/*
 * Gives fields that go by the same name one shared entry, so that a layout can reuse the offset or
 * number recorded there. USER text counts only when the panel's switch allows it.
 */
#include "core/program_layout/layout_pools.h"

#include "core/program_layout/user_key.h"
#include "core/text/text.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

UserKey user_key_of(const Field& field) {
    return field.panel()[panel_def::program_info_in_field_data] ? parse_user_key(field[field_def::user_data])
                                                                : UserKey{};
}

} // namespace

PooledName* LayoutPools::entry_for(const Field& field) {
    const std::string_view name = trimmed(field[field_def::name]);
    const std::string_view user_name = user_key_of(field).name;
    // The earliest entry that matches either name wins. Returned pointers stay valid as names are
    // added, because a deque does not move its elements when it grows at the end.
    for (PooledName& entry : names)
        if (entry.name == name || entry.name == user_name) return &entry;
    return name.empty() ? nullptr : &names.emplace_back(PooledName{std::string{name}});
}

LayoutPools pools_asked_for_by(const Panel& main_panel) {
    return {.share_offsets = main_panel[panel_def::same_offset_for_duplicates],
            .share_numbers = main_panel[panel_def::same_number_for_duplicates]};
}

std::optional<int> user_subscript(const Field& field) { return user_key_of(field).subscript; }

} // namespace wyn
