#include "core/api/dispatcher.h"

#include "core/api/call_api_function.h"
#include "core/api/handler_table.h"
#include "core/trace/error_report.h"
#include "core/trace/trace.h"
#include "wyn/records/converse_data.h"
#include "wyn/records/name_def.h"

namespace wyn {
namespace {

ReturnCode deliver(ReturnCode result, void* record) {
    if (result == rc::untouched) return rc::ok;
    null_parm::view(record).set(record_head::ret_code, result);
    return result;
}

} // namespace

ReturnCode call_api_function(Function code, void* record) {
    const auto index = static_cast<int>(code);
    return deliver(is_function_code(index) ? handler_table[index](record) : rc::not_found, record);
}

ReturnCode call_api_function(Function code, const Name& name) {
    const RecordBuffer record{name_def::layout};
    record.set(name_def::name, name);
    return call_api_function(code, record);
}

ReturnCode call_api_function(Function code) { return call_api_function(code, RecordBuffer{null_parm::layout}); }

ReturnCode dispatch_call(int16_t code, void* record) {
    const Function function{code};
    trace_call(code);
    const ReturnCode result = call_api_function(function, record);
    if (result != rc::ok) report_error(code, result);
    const bool conversed = function == Function::converse_panel;
    trace_return(result, conversed ? converse_data::view(record)[converse_data::next_panel] : Name{});
    return result;
}

} // namespace wyn
