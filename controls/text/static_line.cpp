#include "controls/text/static_line.h"

#include "controls/borders/lines.h"
#include "controls/text/text_run.h"
#include "wyn/bytes.h"
#include "wyn/records/value_tables.h"

namespace wyn {

void draw_static_line(int row, int col, int width, int height, std::string_view text, uint8_t colour, bool is_line,
                      int flags) {
    constexpr uint8_t double_vertical = 0xBA;
    constexpr uint8_t double_horizontal = 0xCD;
    if (!is_line) return draw_text_run(row, col, width, height, text, colour, flags);

    switch (const auto code = load<uint8_t>(as_bytes(text), 0)) {
    case line_char::vertical:
    case double_vertical: return draw_vertical_line(row, col, height, colour, flags != 0);
    case line_char::horizontal:
    case double_horizontal: return draw_horizontal_line(row, col, width, colour, flags != 0);
    default: return draw_box_char(row, col, code, colour);
    }
}

} // namespace wyn
