// KX4-CLIPBOARD-DATA. Seen through clipboard_data::view, the variable part is the text.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace clipboard_data {

inline constexpr Word text_len{Part::lens, 8};
inline constexpr Word lenl_len{Part::lens, 10};
inline constexpr Word numl_len{Part::lens, 12};
inline constexpr Long var_len_l{Part::lens, 14};

inline bool is_long_form(RecordView record) { return record[record_head::var_len] == 0 && record.has(var_len_l); }

inline RecordView view(void* record) {
    const RecordView parts = RecordView::of(record);
    return parts.with_length(Part::variable, as_size(is_long_form(parts) ? parts[var_len_l] : parts[text_len]));
}

inline constexpr Layout layout{{18, 2, 0, 80, 80, -1}, 1, view};

} // namespace clipboard_data

} // namespace wyn
