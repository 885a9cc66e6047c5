// The widths and lengths that follow from an item's text or format, wherever the user has typed that.
// The edit window must be current.
#pragma once

#include "fields/format/field_format.h"
#include "wyn/record_buffer.h"

namespace wyn::editor {

// An item grows to fit its text, and never shrinks.
void widen_static_for_text(const RecordBuffer& label);
void widen_button_for_caption(const RecordBuffer& field, std::string_view caption);

// MAX-LEN, and PROG-LEN unless the designer has fixed it.
void take_value_lengths(const RecordBuffer& field, const ExpandedFormat& format);

// The entries of a list are plain text: any other format only gives their length, and is replaced.
bool suits_a_list(const ExpandedFormat& format);
// These two answer false, with nothing changed, when the definition has no room.
bool take_list_format(RecordBuffer& field, std::string_view format);
bool store_list_entries(RecordBuffer& field, std::string_view entries);

} // namespace wyn::editor
