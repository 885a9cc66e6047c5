// KX4-CLIPBOARD-DATA. Seen through clipboard_data::view, the variable part is the text.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace clipboard_data {

inline constexpr Word text_len{Part::lens, 8};
inline constexpr Word lenl_len{Part::lens, 10};
inline constexpr Word numl_len{Part::lens, 12};
inline constexpr Long var_len_l{Part::lens, 14};

inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    const bool long_form = parts[record_head::var_len] == 0 && parts.has(var_len_l);
    return parts.with_length(Part::variable, as_size(long_form ? parts[var_len_l] : parts[text_len]));
}

inline constexpr Layout layout{{18, 2, 0, 80, 80, -1}, 1, view};

} // namespace clipboard_data

} // namespace wyn
