// The forms editor: the panel editor under the forms product's prefix, with a page set-up and a test print.
#pragma once

#include "wyn/name.h"

// The export of dlkw.dll. It returns, always with 0, when the user has left the editor.
extern "C" int32_t DLKW() noexcept;

namespace wyn::forms {

// Begins with that panel of that file, where they are given. The library's session ends with the editor's.
void run_forms_editor(std::string_view panel_file = {}, Name panel = {});

} // namespace wyn::forms
