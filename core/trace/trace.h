// The debug trace: a file with a line for every call, key and result. "?DBG", read at the first call, decides
// whether there is one, and which failures are reported in a box.
#pragma once

#include "wyn/name.h"
#include "wyn/return_codes.h"

#include <optional>
#include <string_view>

namespace wyn {

// "?DBG" is read at the first call but for SET-PREFIX and SET-CONFIGURATION, and again after END-SESSION.
enum class TraceLevel : uint8_t { off = 0, calls = 2, calls_and_files = 4, not_read = 255 };

// The dispatcher's brackets around a call. Both do nothing while the trace is off; END-SESSION's line closes it.
void trace_call(int code);
// `next_panel` is that of the remembered converse record: a CONVERSE-PANEL that traced no key names it.
void trace_return(ReturnCode result, Name next_panel);
// A key that the input wait answers, with the current window's panel and, for a switch, that of the other window.
void trace_key(int key, Name panel, std::optional<Name> switched_to = {});

// One line, while tracing. Without a text it only answers the level, for a caller whose line costs a lookup.
TraceLevel trace_text(std::optional<std::string_view> text = {});
// The program's own line (TRACE-TEXT).
void trace_bytes(std::string_view text);
// Only when "?DBG" asks for file names; before it is read, the name is kept for the first trace.
void trace_file_name(std::string_view name);
// The full path of a loaded module, for the caller that knows that file names are traced.
void trace_module_path(std::string_view module);

} // namespace wyn
