// Finding a file that is named without a directory: along the "?DIR" list, in the current directory, by Windows'
// own search, and in the Vantor folders of PUBLIC and APPDATA.
#pragma once

#include "core/files/file.h"

#include <optional>
#include <vector>

namespace wyn {

// A name with '\' or ':' is used as given.
bool is_qualified_name(std::string_view name);
// The name in each directory of a ";"-separated list, whose entries may hold %NAME% references.
std::vector<std::string> search_path_names(std::string_view list, std::string_view name);
// The full path that Windows' own search finds.
std::optional<std::string> system_search(std::string_view name);

// "?NLK" 2: a file that is only read may be written by others meanwhile.
bool readers_allow_writers();

File open_file_on_path(std::string_view name, OpenMode mode = {});
File create_file_on_path(std::string_view name, IfExists existing = IfExists::replace);
// The path under which the file exists.
std::optional<std::string> find_file_on_path(std::string_view name);
// An OpenFile handle for reading, to be handed to a library that closes it; -1 when there is no such file.
int open_file_on_path_of(std::string_view name);

// The program's routine that is told of a missing file or panel, and may supply it.
using FileNotFoundRoutine = int32_t (*)(const char* name, int32_t code);
void set_file_not_found_callback(FileNotFoundRoutine routine);
// Whether the program has made that call, even with no routine.
bool file_callback_was_set();
// As above, but after a failure the program's routine is asked and the search made once more.
File open_file_searched(std::string_view name, OpenMode mode = {});
std::optional<std::string> find_file_searched(std::string_view name);
// True when the routine says that the panel is worth another try.
bool ask_for_missing_panel(std::string_view name);

} // namespace wyn
