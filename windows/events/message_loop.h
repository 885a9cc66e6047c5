// Taking messages from the queue and dispatching them, for the wait for input and for every pump.
#pragma once

#include "core/window_table/window_hooks.h"
#include "windows/events/key_routing.h"

namespace wyn {

enum class Dispatch { queue_empty, dispatched, quit };
// Never blocks.
Dispatch dispatch_one_message(const FocusSnapshot& snapshot);
bool peek_message_waiting();
// Posts WM_QUIT and dispatches all that comes before it.
void drain_messages();

// Hides a transparent window until the next dispatch, so that what lies under it gets painted first.
void show_again_later(HWND window);
void forget_deferred_shows();

} // namespace wyn
