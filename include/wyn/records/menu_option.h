// KX4-MENU-OPTION. Its items also serve for the options inside a menu definition.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

enum class MenuOptionType : char { command = 0, submenu = 's', separator = 'l' };

enum class MenuOptionState : char {
    normal = 0,
    greyed = 'g',
    checked = 'c',
    no_validation = 'o',
    add = 'a', // in a request: a new option even when the id exists
};

namespace menu_option {

inline constexpr Layout layout{{12, 6, 2, 60, 30, 30}, 2};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word ownr_id{Part::numeric, 2};
inline constexpr Word acc_key{Part::numeric, 4};

inline constexpr Letter<MenuOptionType> type{Part::character, 0};
inline constexpr Byte state_byte{Part::character, 1};
inline constexpr MarkedLetter<MenuOptionState> state{state_byte};

inline constexpr VarItem name{0};
inline constexpr VarItem text{1};

} // namespace menu_option

} // namespace wyn
