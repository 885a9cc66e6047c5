#include "windows/desktop/end_session_policy.h"

#include "core/configuration/configuration.h"
#include "windows/dialogs/message_box.h"
#include "windows/input_hooks.h"

namespace wyn {
namespace {

constexpr int allows_end = 0x03; // either bit

int end_policy() {
    static const char digit = config_letter("?END");
    return digit >= '0' && digit <= '7' ? digit - '0' : 0;
}

} // namespace

int end_session_policy(int query) {
    if (query == end_query::policy) return end_policy();
    if (end_policy() & allows_end) return 0;
    message_box_timed(nullptr, input_error_text(InputMessage::end_session_text),
                      input_error_text(InputMessage::end_session_caption), MB_ICONHAND | MB_TASKMODAL);
    return 1;
}

} // namespace wyn
