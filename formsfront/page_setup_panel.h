// What the page set-up expects of its panel in wyn.pan. It asks the panel where each field's value lies.
#pragma once

#include "wyn/key_codes.h"
#include "wyn/name.h"

namespace wyn::forms::page_setup_panel {

inline constexpr Name name{"$pageset"};

// Field ids.
inline constexpr int portrait = 2, landscape = 5; // "1" or "0"
inline constexpr int paper_width = 6, paper_height = 7;
inline constexpr int printer_name = 17;

inline constexpr KeyCode choose_printer_key = key::f4;

// The panel's fields have to fit into the program's areas.
inline constexpr int field_area_length = 90;
inline constexpr int attribute_area_length = 8;

} // namespace wyn::forms::page_setup_panel
