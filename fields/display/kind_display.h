// The display routine of each kind of field. show_field_by_type chooses among them.
#pragma once

#include "controls/borders/field_border.h"

#include <cstdint>
#include <string_view>

namespace wyn {

struct CustomFieldLook {
    uint8_t colour = 0;
    uint8_t border_colour = 0;
    bool redraw_border = false;
};
void draw_custom_field(std::string_view text, int shift, const CustomFieldLook& look);

void show_entry_control(std::string_view text, int shift);
void show_combo_box(std::string_view value);
void show_push_button(std::string_view caption);
void show_choice_button(std::string_view caption);
void show_list_box(std::string_view list);
void show_icon_field(std::string_view value);
void show_scroll_bar();

// A border on the current field's rectangle.
void draw_border_of_field(BorderStyle style, BorderStyle erase_style, uint8_t colour);
// For a control whose BOR-TYPE asks for one.
void draw_3d_frame(bool erase = false);

struct Choice {
    bool selected = false;
    bool changed = false;
};
// Gives the current choice button the selection that the program's areas ask for.
Choice take_choice_from_program();

} // namespace wyn
