#include "controls/text/caption_width.h"

#include "controls/field_controls/button_caption.h"
#include "controls/text/text_measure.h"
#include "core/fonts/fonts.h"
#include "core/memory/restore.h"
#include "core/window_table/unit_converters.h"

namespace wyn {

int caption_width_tenths(std::string_view text, int font_id) {
    const Restore keep{current_font};
    select_font_color(font_id);
    return cell_scale().width_tenths_in(text_width_pixels(format_button_caption(text, Mnemonics::dropped))) + 1;
}

} // namespace wyn
