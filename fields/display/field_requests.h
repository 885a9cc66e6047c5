// DISPLAY-FIELD, MARK-FIELD and GET-FIELD-DATA: one field of the current panel, named by a field record.
#pragma once

#include "wyn/record_view.h"
#include "wyn/return_codes.h"

namespace wyn {

ReturnCode display_field(RecordView request);
ReturnCode mark_field(RecordView request);
ReturnCode get_field_data(RecordView request);

enum class FieldFound {
    visible,
    missing,
    scrolled_away, // the base field and its group are current
};
// By the request's ID, or for ID 0 its NAME, and its OCCURRENCE.
FieldFound select_field_occurrence(RecordView request);

} // namespace wyn
