// Values too long for a definition. The item holds a descriptor of 126 bytes instead: the value's beginning, then
// its length and the address of a buffer that the runtime keeps.
#pragma once

#include <string>
#include <string_view>

namespace wyn {

// Keeps a copy of the value and answers its descriptor.
std::string keep_long_value(std::string_view value);
// The value that a descriptor names. Any other text, however much it looks like one, is answered as it is.
std::string_view resolve_long_value(std::string_view item);
bool is_long_value(std::string_view item);
// Frees the values whose descriptors no loaded panel holds any more.
void release_unused_long_values();
// END-SESSION's part.
void release_long_values();

} // namespace wyn
