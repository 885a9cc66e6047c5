// KX4-STATIC-DEF, which is also the layout of a stored static text or line.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

enum class StaticType : char { text = 0, aligned = 'a', multi_line = 'm', line = 'l' };

namespace static_def {

inline constexpr Layout layout{{10, 12, 4, 80, 80}, 1};

inline constexpr Word id{Part::numeric, 0};
// The top bit of a stored id is no part of it.
inline constexpr int id_mask = 0x7FFF;
inline constexpr Word row{Part::numeric, 2};
inline constexpr Word col{Part::numeric, 4};
inline constexpr Word width{Part::numeric, 6};
inline constexpr Word height{Part::numeric, 8};
inline constexpr Word font_id{Part::numeric, 10};

inline constexpr Byte colr{Part::character, 0};
inline constexpr Byte type_byte{Part::character, 1};
inline constexpr MarkedLetter<StaticType> type{type_byte};
inline constexpr Flag hidden = type.mark();
inline constexpr Letter<Justify> justify{Part::character, 2};
inline constexpr Byte misc_options{Part::character, 3};

inline constexpr VarItem text{0};

inline constexpr Flag line_3d{misc_options, 0x01};
inline constexpr Flag escape_sequence{misc_options, 0x02};
inline constexpr Flag special_text{misc_options, 0x04};
inline constexpr Flag print_on_top{misc_options, 0x08};
inline constexpr Flag recalculate_width{misc_options, 0x20};

} // namespace static_def

} // namespace wyn
