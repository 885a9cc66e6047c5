// Starting programs and opening documents.
#pragma once

#include <string_view>

namespace wyn {

// False when the program could not be started.
bool run_program(std::string_view command_line);
// The same, but the program inherits our handles.
bool start_process(std::string_view command_line);
// Options, then the name of a file for the shell to open. "-w" waits until its program ends.
void execute_file(std::string_view request);

} // namespace wyn
