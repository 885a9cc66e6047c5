#include "windows/desktop/end_session_policy.h"

#include "core/configuration/configuration.h"
#include "windows/dialogs/message_box.h"
#include "windows/input_hooks.h"

namespace wyn {
namespace {

constexpr int allows_end = 0x03; // either bit
constexpr int reports_close = 0x04;

int end_policy() {
    static const char digit = config_letter("?END");
    return digit >= '0' && digit <= '7' ? digit - '0' : 0;
}

} // namespace

bool allow_end_of_windows_session() {
    if (end_policy() & allows_end) return true;
    message_box_timed(nullptr, input_error_text(InputMessage::end_session_text),
                      input_error_text(InputMessage::end_session_caption), MB_ICONHAND | MB_TASKMODAL);
    return false;
}

bool reports_application_close() { return (end_policy() & reports_close) != 0; }

} // namespace wyn
