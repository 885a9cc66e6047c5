// The face, frame and caption of the current picture button, in the current context. They follow the style sheet.
#pragma once

#include "controls/images/picture_geometry.h"
#include "wyn/records/letters.h"

#include <string_view>

namespace wyn {

// A button as it was drawn, for putting its picture or caption on.
struct ButtonFace {
    Box box;
    Border border = Border::none;
    bool active = false;
};

// Whether the button is drawn with 3-D edges, and so moves its caption when it is pressed.
bool has_3d_edges(Border border);
// Whether the frame lies one pixel outside the field.
bool has_outer_frame(Border border);

ButtonFace draw_picture_button_frame(Box box, bool active);
void draw_picture_button_text(const ButtonFace& face, std::string_view caption);

} // namespace wyn
