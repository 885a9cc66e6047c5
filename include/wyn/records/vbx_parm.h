// KX4-VBX-PARM: the older record for a property of a hosted control.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace vbx_parm {

inline constexpr Layout layout{{8, 6, 30, 80}};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word prop{Part::numeric, 2};
inline constexpr Word index{Part::numeric, 4};

inline constexpr Text prop_name{Part::character, 0, 30};

inline constexpr Text value{Part::variable, 0, rest_of_part};

} // namespace vbx_parm

} // namespace wyn
