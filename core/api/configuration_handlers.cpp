#include "core/api/handlers.h"
#include "core/configuration/configuration.h"
#include "core/text/text.h"
#include "core/trace/trace.h"
#include "wyn/records/buffer.h"

namespace wyn {
namespace {

constexpr Text new_prefix{Part::fixed, 2, 3};
constexpr size_t longest_variable_name = 79;

// "WYNDBG" asks for the key "?DBG"; any other text is looked up as it is.
std::string key_asked_for(std::string_view text) {
    const std::string prefix = config_prefix();
    if (text.starts_with(prefix)) return '?' + std::string{text.substr(prefix.size(), 3)};
    return std::string{trimmed(text.substr(0, longest_variable_name))};
}

} // namespace

ReturnCode handle_set_prefix(void* record) {
    set_config_prefix(RecordView::plain(record, new_prefix.offset + new_prefix.length)[new_prefix]);
    return rc::ok;
}

ReturnCode handle_set_configuration(void* record) {
    set_configuration(buffer::view(record)[buffer::data]);
    return rc::ok;
}

ReturnCode handle_get_configuration(void* record) {
    const RecordView request = buffer::view(record);
    const std::optional<std::string> value = config_value(key_asked_for(request[buffer::data]));
    request.set(buffer::data, value.value_or(""));
    return value ? rc::ok : rc::not_found;
}

ReturnCode handle_trace_text(void* record) {
    trace_bytes(buffer::view(record)[buffer::data]);
    return rc::ok;
}

} // namespace wyn
