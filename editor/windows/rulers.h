// The inch rulers beside the edit window of the forms editor.
#pragma once

#include "wyn/name.h"

namespace wyn::editor {

void draw_rulers(Name owner);

} // namespace wyn::editor
