// The input of list boxes.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

KeyAction input_list_box();

} // namespace wyn
