// Toolbars, subpanels and popups work on the program's areas of the panel that they belong to.
#pragma once

#include "core/panels/panel.h"

namespace wyn {

inline void share_program_areas(const Panel& from, const Panel& to) {
    if (!from || !to) return;
    to.runtime().field_data = from.runtime().field_data;
    to.runtime().colr_data = from.runtime().colr_data;
    to.runtime().type_data = from.runtime().type_data;
}

} // namespace wyn
