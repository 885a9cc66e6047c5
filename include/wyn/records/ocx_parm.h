// KX4-OCX-PARM: a property or method of a hosted control. It goes to the control's library as it is.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace ocx_parm {

inline constexpr Layout layout{{50, 12, 110, 1890, 80, 10, 0, -1, 0, 0, 0, 0, 0, 20}, 2};

inline constexpr Word lenl_len{Part::lens, 14};
inline constexpr Word numl_len{Part::lens, 16};
inline constexpr Long var_len_l{Part::lens, 18};
inline constexpr Long value_len_l{Part::lens, 22};
inline constexpr Long parm_len_len_l{Part::lens, 26};
// The long length of a parameter, from 0 to 4.
constexpr Long parm_len_l(int position) { return {Part::lens, static_cast<uint16_t>(30 + 4 * position)}; }

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word options{Part::numeric, 2};
inline constexpr Word index{Part::numeric, 4};
inline constexpr Word get_type{Part::numeric, 6};
inline constexpr Word access_type{Part::numeric, 8};
inline constexpr Word parm_cnt{Part::numeric, 10};

// Bits of OPTIONS.
inline constexpr int16_t of_object = 0x01;      // the property is one of OBJECT-PTR's, not of the control's
inline constexpr int16_t set_mode = 0x04;       // alone and with ID 0: for the libraries that are loaded later
inline constexpr int16_t of_given_type = 0x20;  // fails unless the property is of the type in VALUE-TYPE
inline constexpr int16_t pump_after_set = 0x40; // the waiting messages are dispatched before SET-OCX returns

inline constexpr int16_t construct = 7; // ACCESS-TYPE: makes an object of the type that VALUE names

inline constexpr Text prop_name{Part::character, 0, 80};
inline constexpr Text object_ptr{Part::character, 80, 30};

// Twenty parameters follow, each a value and a type of the same lengths.
inline constexpr VarItem value{0};
inline constexpr VarItem value_type{1};

} // namespace ocx_parm

} // namespace wyn
