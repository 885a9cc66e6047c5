// The input of push buttons, images, check boxes and radio buttons.
#pragma once

#include "fields/keys/key_action.h"

namespace wyn {

KeyAction input_push_button();
// Images, picture buttons and hosted controls.
KeyAction input_icon_field();
// Check boxes and radio buttons.
KeyAction input_check_field();

} // namespace wyn
