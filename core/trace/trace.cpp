/*
 * Reads "?DBG" at the first suitable call, sets the error report mode from it and, if asked, opens
 * a numbered trace file. From then on the functions add lines to that file as long as it is open.
 * One Trace object holds the level, the file and a flag that links a converse call to its key or
 * return. END-SESSION resets a running trace, so that the next call reads the setting again.
 */
#include "core/trace/trace.h"

#include "core/configuration/configuration.h"
#include "core/files/search_path.h"
#include "core/text/numbers.h"
#include "core/trace/error_report.h"
#include "wyn/function_codes.h"

#include <windows.h>

#include <array>
#include <utility>

namespace wyn {
namespace {

constexpr int last_file_number = 999;

struct Trace {
    TraceLevel debug_state = TraceLevel::not_read;
    File trace_file;
    // Set by a CONVERSE-PANEL call and cleared by the first traced key or by the return, which
    // names the panel if it is still set.
    bool converse_without_key = false;
    std::string last_name_tried; // before the level was known: as a rule, the configuration file's

    // The name stays: the next session's first file names, before its trace starts, replace it.
    void reset() {
        std::string kept = std::move(last_name_tried);
        *this = {};
        last_name_tried = std::move(kept);
    }
};

Trace trace;

struct DebugSetting {
    TraceLevel level = TraceLevel::off;
    ErrorReportMode reports = ErrorReportMode::none;
};

DebugSetting read_debug_setting() {
    // Without the setting, some failures are still reported, and which ones depends on the prefix.
    // A setting with a letter not listed below turns off both trace and reports.
    if (!config_value("?DBG"))
        return {.reports = config_prefix() == "JOR" ? ErrorReportMode::every_call : ErrorReportMode::opening_calls};
    switch (config_letter("?DBG")) {
    case '1': return {.reports = ErrorReportMode::every_call};
    case '3': return {.reports = ErrorReportMode::opening_calls};
    case '2': return {.level = TraceLevel::calls};
    case '4':
    case '5': return {.level = TraceLevel::calls_and_files};
    default: return {};
    }
}

void write_trace(std::string_view text) {
    if (!trace.trace_file) return;
    // One line feed at the end is dropped because the line gets its own ending.
    if (text.ends_with('\n')) text.remove_suffix(1);
    trace.trace_file.write(as_bytes(std::string{text} + "\r\n"));
}

void create_trace_file() {
    const auto name = [](int number) { return config_prefix() + "DBG." + format_number(number, 3); };
    // Takes the first free number: with 0 and 1 in use it is 2. When 0 to 999 are all taken the
    // loop ends at 1000, and file 999 is used again.
    int number = 0;
    while (number <= last_file_number && find_file_on_path(name(number))) ++number;
    trace.trace_file = create_file_on_path(name(std::min(number, last_file_number)));
    if (number > last_file_number) write_trace("Caution: this file overwrote previous KX4DBG.999");
}

void start_diagnostics() {
    const DebugSetting setting = read_debug_setting();
    set_error_report_mode(setting.reports);
    // From here trace_file_name no longer replaces the name kept earlier, so it survives until it
    // is written below. The level also stays off if the trace file cannot be created.
    trace.debug_state = TraceLevel::off;
    if (setting.level == TraceLevel::off) return;

    create_trace_file();
    if (!trace.trace_file) return;
    trace.debug_state = setting.level;
    if (setting.level != TraceLevel::calls_and_files) return;
    trace_module_path(config_prefix());
    if (!trace.last_name_tried.empty()) trace_file_name(trace.last_name_tried);
}

HMODULE loaded_module(const std::string& name) {
    if (const HMODULE module = GetModuleHandleA(name.c_str())) return module;
    // Only a name as long as the prefix is tried with the endings: "ABC" may be found as "ABCSRV".
    if (name.size() != config_prefix().size()) return nullptr;
    for (const char* variant : {"SRV", "CLI", "LOCAL"})
        if (const HMODULE module = GetModuleHandleA((name + variant).c_str())) return module;
    return nullptr;
}

} // namespace

void trace_call(int code) {
    const auto is = [code](Function function) { return code == static_cast<int>(function); };
    if (trace.debug_state == TraceLevel::not_read) {
        // These two come first so that they are in force when "?DBG" is read.
        if (is(Function::set_prefix) || is(Function::set_configuration)) return;
        start_diagnostics();
    }
    if (!trace.trace_file) return;
    write_trace("func=" + format_number(code, 3));
    if (is(Function::converse_panel)) trace.converse_without_key = true;
    // The call's own line is written before the reset; the matching trace_return then finds no
    // file and writes nothing.
    if (is(Function::end_session)) trace.reset();
}

void trace_return(ReturnCode result, Name next_panel) {
    if (!trace.trace_file) return;
    if (std::exchange(trace.converse_without_key, false)) write_trace("panel=" + std::string{next_panel.text()});
    write_trace("return=" + format_number(result, 2));
}

void trace_key(int key, Name panel, std::optional<Name> switched_to) {
    // A key that comes before any call has read the setting turns the trace off, and later calls
    // then no longer read "?DBG".
    if (trace.debug_state == TraceLevel::not_read) trace.debug_state = TraceLevel::off;
    if (!trace.trace_file) return;
    write_trace((key < 0 ? "key=-" : "key=0") + format_long(key, 3) + " panel=" + std::string{panel.text()});
    if (switched_to) write_trace("switch=" + std::string{switched_to->text()});
    trace.converse_without_key = false;
}

TraceLevel trace_text(std::optional<std::string_view> text) {
    if (text) write_trace(*text);
    // Answers the level even when there was no text or no file to write to.
    return trace.debug_state;
}

void trace_bytes(std::string_view text) { trace_text(text); }

void trace_file_name(std::string_view name) {
    // Each name replaces the one before, so only the last one tried is kept.
    if (trace.debug_state == TraceLevel::not_read) trace.last_name_tried = name;
    if (trace.debug_state == TraceLevel::calls_and_files) write_trace(name);
}

void trace_module_path(std::string_view module) {
    const HMODULE handle = loaded_module(std::string{module});
    if (handle == nullptr) return;
    std::array<char, MAX_PATH> path{};
    // The text is as long as the count Windows returns, so a failure, which returns 0, writes an
    // empty line.
    write_trace({path.data(), GetModuleFileNameA(handle, path.data(), path.size())});
}

} // namespace wyn
