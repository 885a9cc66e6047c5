// KX4-COLOR-DEF, which is also the layout of an entry of the colour table.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

// CO-TYPE; any other byte is a system colour too.
enum class ColourType : char {
    system = 0,
    rgb = 'r',
    palette = 't',
    pattern = 'x',
    gradient = 'g',
    gradient_end_horizontal = 'h',
    gradient_end_vertical = 'v',
    query = '?', // the one that QUERY-COLOR asks for
};

// CO-SYSTEM
enum class SystemColour : uint8_t {
    standard = 0,
    window_text = 1,
    window = 2,
    highlight_text = 3,
    highlight = 4,
    menu_text = 5,
    menu = 6,
    button_text = 7,
    button_face = 8,
    button_highlight = 9,
    button_shadow = 10,
    grey_text = 11,
    transparent = 12,
    info_text = 13,
    info_background = 14,
};

namespace color_def {

inline constexpr Layout layout{{8, 2, 24, 0}};
// A table entry has a longer numeric part.
inline constexpr int entry_num_len = 4;

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word font_id{Part::numeric, 2}; // not in the copy file

// The three FG-BG groups.
inline constexpr uint16_t fg_bg_size = 8;
inline constexpr Text foreground{Part::character, 0, fg_bg_size};
inline constexpr Text background{Part::character, 8, fg_bg_size};
inline constexpr Text gradient_end{Part::character, 16, fg_bg_size};

inline constexpr Text name{Part::variable, 0, rest_of_part};

template <class Record>
RecordView fg_bg(const Record& colour, Text group) {
    return RecordView::plain(colour.bytes(group));
}
// Items of fg_bg().
inline constexpr Byte num{Part::fixed, 0}; // cache slot + 1, once resolved
inline constexpr Letter<ColourType> type{Part::fixed, 1};
inline constexpr Letter<SystemColour> system{Part::fixed, 2};
inline constexpr Byte text{Part::fixed, 3}; // palette index
inline constexpr Byte red{Part::fixed, 4};
inline constexpr Byte green{Part::fixed, 5};
inline constexpr Byte blue{Part::fixed, 6};

} // namespace color_def

} // namespace wyn
