// The control of the current push button, radio button or check box.
#pragma once

#include <string_view>

namespace wyn {

void create_push_button(std::string_view caption);
void create_choice_button(std::string_view caption);

void set_button_caption(std::string_view caption);
void set_button_pressed(bool pressed);
// While printing, the box is drawn with `value` as its caption.
void set_button_check(bool checked, std::string_view value = {});
// At the end of a field's input.
void refresh_choice_control();

} // namespace wyn
