// Obtaining the text that a field shows, for the edit menu's copy commands. While a capture runs, a field that
// the library draws itself hands its text over instead of drawing it.
#pragma once

#include <string>

namespace wyn {

// Where the text goes; null while no capture runs.
inline std::string* captured_field_text = nullptr;

} // namespace wyn
