/*
 * Decides from one shared mode whether a call's result leads to a box, and words the question in
 * it. An empty question means no box. The result is not tested for success here, so the caller
 * must report failures only.
 */
#include "core/trace/error_report.h"

#include "core/configuration/configuration.h"
#include "core/text/numbers.h"
#include "core/trace/application_hooks.h"
#include "wyn/function_codes.h"

#include <algorithm>
#include <array>

namespace wyn {
namespace {

// A nonzero result of these is an answer, not a failure.
constexpr std::array never_reported{
    Function::check_old_version,  Function::read_next_panel,     Function::query_font,
    Function::query_color,        Function::query_file,          Function::set_text_mode,
    Function::get_next_field_def, Function::get_next_static_def, Function::get_next_group_def,
    Function::get_configuration,
};

ErrorReportMode error_report_mode = ErrorReportMode::none;

// Empty when the failure goes unreported.
std::string question_for(Function function, ReturnCode result) {
    // The exempt functions stay unreported in every mode, even when each call is to be reported.
    if (error_report_mode == ErrorReportMode::none || std::ranges::count(never_reported, function) > 0) return {};
    if (error_report_mode == ErrorReportMode::every_call)
        return "$Function=" + format_number(static_cast<int>(function), 3) + " Return=" + format_number(result, 3) +
               " Would you like to abort the program?";
    // Reached only in the mode for opening calls, where just these three functions have a
    // question.
    switch (function) {
    case Function::open_window: return "$open-window failed - abort?";
    case Function::open_file: return "$open-file failed - abort?";
    case Function::converse_panel: return "$converse-panel failed - abort?";
    default: return {};
    }
}

} // namespace

void set_error_report_mode(ErrorReportMode mode) { error_report_mode = mode; }

void quiet_error_reports() {
    // Only the mode for opening calls is switched off; reporting of every call stays in force.
    if (error_report_mode == ErrorReportMode::opening_calls) error_report_mode = ErrorReportMode::none;
}

bool errors_always_reported() { return error_report_mode == ErrorReportMode::every_call; }

void report_error(int code, ReturnCode result) {
    const std::string question = question_for(static_cast<Function>(code), result);
    // The caption needs its "$" as much as the question does: only both together make the box ask
    // Yes or No.
    if (!question.empty()) error_message_box(question, '$' + config_prefix() + " error");
}

} // namespace wyn
