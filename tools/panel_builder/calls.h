// Calling the library from C++ through its exported entry, as any program does.
#pragma once

#include "wyn/entry.h"
#include "wyn/function_codes.h"
#include "wyn/record_buffer.h"
#include "wyn/records/file_def.h"
#include "wyn/return_codes.h"

#include <functional>

namespace wyn::client {

ReturnCode call(Function code, void* record);
inline ReturnCode call(Function code, const RecordBuffer& record) { return call(code, record.address()); }
// With a record that is RET-CODE alone.
ReturnCode call(Function code);
// With a KX4-NAME-DEF.
ReturnCode call_named(Function code, Name name);

RecordBuffer file_record(std::string_view path, FileMode mode, bool shared = false);
// A KX4-BUFFER of exactly that text.
RecordBuffer buffer_record(std::string_view text);

ReturnCode create_file(std::string_view path);
ReturnCode open_file(std::string_view path, FileMode mode = FileMode::read, bool shared = false);
// A window that never shows: enough to define panels and menus in.
ReturnCode open_hidden_window(Name name = "hidden", int cell_width = 8, int cell_height = 16);
// Opens such a window, has something defined in it, writes that with the given code and closes the window.
ReturnCode write_from_hidden_window(Function write, const std::function<ReturnCode()>& define, int cell_width = 8,
                                    int cell_height = 16);

} // namespace wyn::client
