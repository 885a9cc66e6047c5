// The call block of function code 65, the panel editor. A LEN-LEN of 0 means that there is none.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn::editor_call {

// What ended the call.
inline constexpr Word key{Part::numeric, 0};
inline constexpr Word menu_id{Part::numeric, 2};
inline constexpr Word cursor_row{Part::numeric, 4};
inline constexpr Word cursor_col{Part::numeric, 6};
inline constexpr Word item{Part::numeric, 8}; // a field id; -1 a static, -2 a group, -3 a repeat group, 0 nothing
inline constexpr Word static_row{Part::numeric, 10};
inline constexpr Word static_col{Part::numeric, 12};
inline constexpr Word group_id{Part::numeric, 14};

// The panel to open. When input came from a window of the caller's own, that window's panel.
inline constexpr NameItem panel_name{Part::character, 0};
// "y": the caller has changed the edited panel. "n": open the named panel without asking to save.
inline constexpr Letter<YesNo> changed{Part::character, 8};
inline constexpr Letter<YesNo> run{Part::character, 9};
inline constexpr Letter<YesNo> end_session{Part::character, 10};
inline constexpr Byte tree_options{Part::character, 11};
inline constexpr uint8_t tree_stays_empty = 0x01, no_panel_drag = 0x02;

inline constexpr VarItem key_list{0};
inline constexpr VarItem menu_list{1};
inline constexpr VarItem file_name{2};

// Added to an entry of either list: the editor runs the command before it hands it back.
inline constexpr int run_first = 1000;

// The items' lengths alone say how long the variable part is.
inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    return parts.with_length(Part::variable, parts.offset_of(VarItem{3}));
}

inline constexpr Layout layout{{14, 16, 12, 0, 0, 0, 0}, 3, view};

} // namespace wyn::editor_call
