// Option letters and bits that several records share. A zero byte is always "not given".
#pragma once

#include <cstdint>

namespace wyn {

enum class YesNo : char { unset = 0, yes = 'y', no = 'n' };

enum class Justify : char {
    none = 0,
    left = 'l',
    right = 'r',
    centre = 'c',
    centre_vertically = 'v', // statics only
    both = 'j',
    shift_left_for_input = 's', // fields only
};

enum class CursorShow : char {
    unset = 0, // a field follows its panel; a panel underlines
    underline = 'y',
    none = 'n', // an image field gets no focus highlight
    block = 'b',
    vertical_bar = 'v',
    keep_scroll = 's', // converse record only: the window is not scrolled to the cursor
    untouched = 'x',   // converse record only, with WaitMode::no_input: the starting field is not entered
};

// The border of a field, group or repeat group.
enum class Border : char {
    none = 0,
    standard = 'l',
    flat = 'f',
    old_3d = '3',
    thin_3d = 't',

    // Fields.
    line = 'L',
    none_aligned = 'a',

    // Groups.
    system_3d = 'P',
    group_line = 'a',
    thick = 'A',
    raised = 'b',
    raised_thick = 'B',
    lowered = 'c',
    lowered_thick = 'C',
    engraved = 'd',
    engraved_thick = 'D',
    rimmed = 'e',
    rimmed_thick = 'E',
    rounded = 'g',
    flat_rounded = 'h',

    // Picture buttons.
    button_raised = 0,
    button_none = 'n',
    button_none_rounded = 'm',
    button_dynamic = 'd', // raised while the mouse is over it
    button_line = 'l',
    button_rounded_line = 'k',
    button_rounded = 'r',
    button_square = 's',
    button_rounded_within = 'p',
    button_square_within = 'q',
};

enum class WindowBorder : char {
    standard = 0, // follows from the menu and title rows
    dialog = 'd',
    raised = 'e',
    floating_toolbar = 'f',
    main = 'm',
    none = 'n',
    unowned_dialog = 'o',
    popup = 'p',
    resizable = 'r',
    sunken = 's',
    tab = 't',
    vertical_splitter = 'v',
    horizontal_splitter = 'h',
};

// The ANCHOR byte of a field, group or repeat group.
namespace anchor_bit {
inline constexpr uint8_t right = 0x01;
inline constexpr uint8_t bottom = 0x02;
inline constexpr uint8_t free_left = 0x04;
inline constexpr uint8_t free_top = 0x08;
} // namespace anchor_bit

// The SYSTEM-MENU byte of a window or panel: the commands to leave out.
namespace system_menu_bit {
inline constexpr uint8_t no_restore = 0x01;
inline constexpr uint8_t no_move = 0x02;
inline constexpr uint8_t no_size = 0x04;
inline constexpr uint8_t no_minimize = 0x08;
inline constexpr uint8_t no_maximize = 0x10;
inline constexpr uint8_t no_close = 0x20;
} // namespace system_menu_bit

// The CELL-SIZE byte of a window or panel. From 3 to 8 the cell is that of the stock font with the negated id.
namespace cell_units {
inline constexpr uint8_t pixels = 0;
inline constexpr uint8_t first_stock_font = 3;
inline constexpr uint8_t large_font = 3;
inline constexpr uint8_t small_bold_font = 4;
inline constexpr uint8_t small_font = 5;
inline constexpr uint8_t fixed_font = 7;
inline constexpr uint8_t last_stock_font = 8;
inline constexpr uint8_t applied = 255; // a window whose cell has been taken from the font
} // namespace cell_units

} // namespace wyn
