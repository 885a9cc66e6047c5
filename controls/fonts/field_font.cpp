#include "controls/colours/field_colour.h"
#include "core/fonts/colours.h"
#include "core/fonts/fonts.h"
#include "core/panels/current.h"
#include "wyn/records/field_def.h"

namespace wyn {

int current_field_font_id() {
    const int colour = field_color(FieldColour::effective);
    const int colour_font = colour > last_built_in_colour ? color_font_id(colour) : 0;
    return colour_font != 0 ? colour_font : current.field[field_def::font_id];
}

} // namespace wyn
