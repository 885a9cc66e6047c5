// Making a device context for an installed printer.
#pragma once

#include "windows/owners.h"
#include "wyn/print_engine.h"

#include <string>

namespace wyn::print_engine {

// Empty when there is none.
std::string default_printer();

// False when there is no printer of that name.
OwnedDc printer_context(std::string name, Orientation orientation);

} // namespace wyn::print_engine
