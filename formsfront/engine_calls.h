// Calling the print engine through its export.
#pragma once

#include "wyn/print_engine.h"

#include <windows.h>

namespace wyn::forms {

using print_engine::Orientation;
using JobBlock = std::array<uint8_t, print_engine::job_block::size>;

// True when the engine has done it.
bool call_engine(print_engine::Operation operation, Bytes block);

// The one job block, which keeps its contents from one operation to the next.
JobBlock& engine_job();
// Lends the engine a printer context in the job block; null takes it back.
void set_print_dc(HDC context);
// After a job the engine is initialised anew, before it is lent the next context.
void forget_engine_initialisation();

} // namespace wyn::forms
