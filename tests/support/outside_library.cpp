/*
 * Publishes the address of one static set of entries as decimal text in the environment, then
 * copies the forwarding DLL under the requested name.
 */
#include "tests/support/outside_library.h"

#include "tests/support/sandbox.h"

namespace wyn::test {

OutsideEntries& install_outside_library(const std::string& file_name) {
    static OutsideEntries entries;
    set_environment(outside_entries_variable, std::to_string(reinterpret_cast<uintptr_t>(&entries)).c_str());
    write_file(file_name, read_file(build_folder() + "\\forwarding_library.dll"));
    return entries;
}

} // namespace wyn::test
