// KX4-FONT-DEF, which is also the layout of an entry of the font table.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class FontPitch : char { variable = 0, fixed = 'f' };
enum class FontWeight : char { normal = 0, bold = 'b' };

namespace font_def {

inline constexpr Layout layout{{8, 16, 6, 30}};
// A table entry has a longer numeric part.
inline constexpr int entry_num_len = 20;

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word width{Part::numeric, 2};
inline constexpr Word height{Part::numeric, 4};
inline constexpr Word gui_id{Part::numeric, 6};
inline constexpr Word gui_id_2{Part::numeric, 8};
inline constexpr Word decipoints{Part::numeric, 10};
// Once the font is fitted: extra pixels a character x 1000, plus a code for the fraction.
inline constexpr Word character_extra = decipoints;
inline constexpr Word width_correction{Part::numeric, 12}; // per cent, in print; a filler in the copy file
inline constexpr Word rotation{Part::numeric, 14};
inline constexpr SplitHandle handle{{Part::numeric, gui_id.offset}, {Part::numeric, 16}};

inline constexpr Letter<FontPitch> pitch{Part::character, 0};
inline constexpr Letter<FontWeight> weight{Part::character, 1};
// Windows takes any byte but 0 in these three as "yes".
inline constexpr Letter<YesNo> italic{Part::character, 2};
inline constexpr Letter<YesNo> strike_out{Part::character, 3};
inline constexpr Letter<YesNo> underline{Part::character, 4};
inline constexpr Byte char_set{Part::character, 5};

inline constexpr Text name{Part::variable, 0, rest_of_part};

} // namespace font_def

} // namespace wyn
