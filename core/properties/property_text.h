// A property's value as the program writes it, and the bytes that it stands for.
#pragma once

#include "wyn/records/property.h"

#include <string>

namespace wyn {

// Whether the format takes the value's bytes as they are.
bool is_plain_format(PropertyFormat format);
// In the binary format, a bit that the text does not give keeps its value.
void text_to_bytes(std::string_view text, PropertyFormat format, Bytes target);
std::string bytes_to_text(ConstBytes bytes, PropertyFormat format);

} // namespace wyn
