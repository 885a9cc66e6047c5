// The input of scroll-bar fields. apply_scroll_bar_key is among the input hooks.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

KeyAction input_scroll_bar();

} // namespace wyn
