/*
 * Hands the library's export the address of a function code and of a record, and takes the return
 * code out of that same record. The other overloads build a small record around a number or a name
 * and go the same way, as do the two functions that fetch definitions.
 */
#include "formsfront/library_calls.h"

#include "formsfront/call_blocks.h"
#include "wyn/entry.h"
#include "wyn/records/name_def.h"
#include "wyn/records/panel_def.h"
#include "wyn/records/window_def.h"

namespace wyn::forms {
namespace {

// No variable item has a length, which asks for all of them as they are stored.
constexpr Layout whole_panel_layout{{30, 48, 76, INT16_MAX}, 8};

std::optional<RecordBuffer> fetched(Function code, const Layout& layout, NameItem item, Name name) {
    RecordBuffer record{layout};
    record.set(item, name);
    if (call(code, record) != rc::ok) return std::nullopt;
    return record;
}

} // namespace

ReturnCode call(Function code, const RecordBuffer& record) {
    WYN(&code, record.address());
    return record[record_head::ret_code];
}

// The argument travels in the return code's own word, which is also where the answer is read
// afterwards.
ReturnCode call(Function code, int16_t argument) {
    const RecordBuffer record{null_parm::layout};
    record.set(record_head::ret_code, argument);
    return call(code, record);
}

ReturnCode call_named(Function code, Name name) {
    const RecordBuffer record{name_def::layout};
    record.set(name_def::name, name);
    return call(code, record);
}

// A bare area has no record head to read a return code from, so the caller learns nothing of the
// outcome.
void call_with_area(Function code, Bytes area) { WYN(&code, area.data()); }

std::optional<RecordBuffer> window_definition(Name window) {
    // Clears what an earlier call left in the shared block before the name goes in.
    reset_window_block();
    window_block().set(window_def::name, window);
    if (call(Function::get_window_def, window_block()) != rc::ok) return std::nullopt;
    return window_block();
}

std::optional<RecordBuffer> panel_definition(Name panel) {
    return fetched(Function::get_panel_def, whole_panel_layout, panel_def::name, panel);
}

} // namespace wyn::forms
