// KX4-NAME-DEF and KX4-NULL-PARM, the two smallest records. Neither has lens words.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace name_def {

inline constexpr NameItem name{Part::fixed, 2};

inline RecordView view(void* record) { return RecordView::plain(record, name.offset + Name::size); }

inline constexpr Layout layout{{}, 0, view};

} // namespace name_def

namespace null_parm {

inline RecordView view(void* record) { return RecordView::plain(record, record_head::lens_offset); }

inline constexpr Layout layout{{}, 0, view};

} // namespace null_parm

} // namespace wyn
