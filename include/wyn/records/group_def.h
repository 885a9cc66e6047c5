// KX4-GROUP-DEF, which is also the layout of a stored group.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class TabWithin : char { yes = 0, no = 'n', tab_and_arrow = 'a' };

enum class SelectType : char {
    no_action = 0,
    no_member = 'n',
    automatic = 'a',
    multiple = 'm',
    single = 's',
    colour_if_current = 'c',
    colour_contiguous = 't',
    colour_hold = 'h',
};

namespace group_def {

inline constexpr Layout layout{{12, 14, 48, 130, 100, 30}, 2};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word row{Part::numeric, 2};
inline constexpr Word col{Part::numeric, 4};
inline constexpr Word width{Part::numeric, 6};
inline constexpr Word height{Part::numeric, 8};
inline constexpr Word fld_cnt{Part::numeric, 10};
inline constexpr Word font_id{Part::numeric, 12};

inline constexpr Text name{Part::character, 0, 30};
inline constexpr Letter<TabWithin> tab_within{Part::character, 30};
inline constexpr Byte cur_colr{Part::character, 31};
inline constexpr Byte highlighted_occurrence{Part::character, 32}; // a filler in the copy file
inline constexpr Letter<SelectType> select_type{Part::character, 33};
inline constexpr Byte title_colr{Part::character, 42};
inline constexpr Byte misc_options{Part::character, 43};
inline constexpr Byte colr{Part::character, 44};
inline constexpr Byte anchor{Part::character, 45}; // anchor_bit
inline constexpr Letter<Border> bor_type{Part::character, 46};

// Groups of the oldest layout have no length words for these: their variable part is all ids.
inline constexpr VarItem fld_ids{0};
inline constexpr VarItem title{1};

inline constexpr Flag shift_title_up{misc_options, 0x02};
inline constexpr Flag title_in_border{misc_options, 0x04};

} // namespace group_def

} // namespace wyn
