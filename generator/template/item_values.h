// The item directives, which name a piece of a record by area, offset and length: $032C8(1), $panel-char (9:1).
#pragma once

#include "generator/template/run_state.h"

namespace wyn::generator {

Expansion expand_item_value(Run& run, const Directive& directive, Cursor& cursor);

// The byte that X'hh', SP or LV stands for, as items write them; any other text as it is.
std::string resolve_special_literal(const Run& run, std::string text);
// The first byte of that; 0 for an empty text.
uint8_t literal_char_code(const Run& run, std::string text);

} // namespace wyn::generator
