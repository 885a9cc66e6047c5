// Calling WYN.dll through its export, and fetching the definitions that the front end changes.
#pragma once

#include "wyn/function_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/converse_data.h"
#include "wyn/return_codes.h"

#include <optional>

namespace wyn::forms {

// The converse record without long lengths and subpanel names, which is the form that print engines know.
inline constexpr Layout short_converse_layout{{20, 40, 106, 6, 2}, 0, converse_data::view};

ReturnCode call(Function code, const RecordBuffer& record);
// With a KX4-NULL-PARM, whose word some functions take as their argument.
ReturnCode call(Function code, int16_t argument = 0);
// With a KX4-NAME-DEF.
ReturnCode call_named(Function code, Name name);
// With one of the program's data areas in place of a record, as the functions that register such an area take it.
void call_with_area(Function code, Bytes area);

// Fetched into the window block, and a copy of it.
std::optional<RecordBuffer> window_definition(Name window);
// Of a panel of the active window, which becomes the current panel. It is whole, so setting it again loses nothing.
std::optional<RecordBuffer> panel_definition(Name panel);

} // namespace wyn::forms
