// What the model and the window procedures ask of fields/display, which puts values on the screen. All work on
// the current field and leave it current.
#pragma once

#include <cstdint>

namespace wyn {

void show_field_value();
// In this colour, whatever the field and the program's colour area say.
void show_field_value(uint8_t colour);

// Draws the custom field that is being edited again, from the edit's text and in the cursor colour.
void redisplay_current_field();

// Paints an image field from its value.
void refresh_current_field();

enum class ImageLook { present = -1, clicked = 0, pressed = 1 };
// Paints an image button; a click selects or toggles it first.
void show_field_occurrence(ImageLook look);

// Draws what MARK-FIELD left, after the fields under it were displayed again.
enum class MarkScope { panel = -1, current_repeat = -2, current_field = -3 };
void redraw_field_mark(MarkScope scope);

// Moves the text that is being edited into the program's data, before its row scrolls away.
void save_current_field_input();

// Gives the panel's default push button the pushed look, or takes it away.
void show_default_button_state(bool pushed);

} // namespace wyn
