#include "windows/desktop/text_measures.h"

#include "controls/fonts/screen_fonts.h"
#include "controls/text/text_measure.h"
#include "core/fonts/fonts.h"
#include "core/window_table/unit_converters.h"
#include "windows/context/drawing.h"

namespace wyn {
namespace {

// The desktop's context as the current one, with a font selected into it.
class [[nodiscard]] MeasuringInFont {
public:
    explicit MeasuringInFont(int font_id) {
        select_font_color(font_id);
        select_panel_font();
    }

private:
    WindowDc desktop_{GetDesktopWindow()};
    DrawingInto into_{desktop_.get()};
};

} // namespace

int text_width_tenths(std::string_view text) { return cell_scale().width_tenths_in(text_width_pixels(text)) + 1; }

int text_width_tenths_in_font(std::string_view text, int font_id) {
    const MeasuringInFont measuring{font_id};
    return text_width_tenths(text);
}

int text_height_tenths(std::string_view text, int font_id, int width_tenths) {
    const MeasuringInFont measuring{font_id};
    RECT area{0, 0, width_to_cx(width_tenths), 0};
    DrawTextA(drawing.current_dc, text.data(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return cell_scale().height_tenths_in(area.bottom) + 1;
}

} // namespace wyn
