// KX4-BUFFER: a length and that many bytes.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace buffer {

inline constexpr Word len{Part::fixed, 2};
inline constexpr Text data{Part::fixed, 4, rest_of_part};

// A negative length counts as 0.
inline RecordView view(void* record) {
    const RecordView head = RecordView::plain(record, data.offset);
    return head.with_length(Part::fixed, data.offset + as_size(head[len]));
}

inline constexpr Layout layout{{80}, 0, view};

} // namespace buffer

} // namespace wyn
