/*
 * A record too short for the last subpanel name has its character part cut at next_subpanel's
 * offset; a part that ends earlier keeps its length.
 */
#include "core/converse_record/converse_record.h"

namespace wyn {

RecordView converse_view(void* record) {
    const RecordView view = converse_data::view(record);
    if (view.has(converse_data::last_subpanel)) return view;
    const size_t length = std::min<size_t>(view.part(Part::character).size(), converse_data::next_subpanel.offset);
    return view.with_length(Part::character, length);
}

} // namespace wyn
