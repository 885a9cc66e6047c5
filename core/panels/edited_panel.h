// How the runtime knows the panel that is open in the panel editor.
#pragma once

#include "core/panels/panel.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/value_tables.h"

namespace wyn {

// The editor keeps the panel's own COLR aside and gives it this one.
inline constexpr uint8_t edit_time_colour = colr::of_window;

inline bool is_being_edited(const Panel& panel) { return panel[panel_def::colr] == edit_time_colour; }

} // namespace wyn
