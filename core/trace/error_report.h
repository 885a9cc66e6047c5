// The box that offers to end the program after a failing call.
#pragma once

#include "wyn/return_codes.h"

namespace wyn {

enum class ErrorReportMode : uint8_t { none = 0, every_call = 1, opening_calls = 3 };

void set_error_report_mode(ErrorReportMode mode);
// A program that handles missing files itself wants no box for them.
void quiet_error_reports();
bool errors_always_reported();

void report_error(int code, ReturnCode result);

} // namespace wyn
