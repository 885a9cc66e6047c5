// The editor's import command: the records that a generated copy file carries go back into a panel file.
#pragma once

namespace wyn::generator {

// Asks for a copy file and writes its panels, toolbars and menus into the user's panel file, which it asks for too
// when there is none. False when no record was written.
bool import_copy_file();

} // namespace wyn::generator
