// KX4-MENU-DEF, which is also the layout of a stored menu.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/menu_option.h"

namespace wyn {

namespace menu_def {

inline constexpr Layout layout{{18, 2, 18, 3800, 6, 2, 30, 0, 30}};

// The lengths of one option's parts and texts.
inline constexpr Word optn_len{Part::lens, 8};
inline constexpr Word optc_len{Part::lens, 10};
inline constexpr Word optv_len{Part::lens, 12};
inline constexpr Word name_len{Part::lens, 14};
inline constexpr Word text_len{Part::lens, 16};

inline constexpr Word option_cnt{Part::numeric, 0};

inline constexpr NameItem name{Part::character, 0};
inline constexpr Byte draw_sw{Part::character, 8}; // not 0: changed since it was last drawn

template <class Record>
size_t option_size(const Record& menu) {
    return as_size(menu[optn_len]) + as_size(menu[optc_len]) + as_size(menu[optv_len]);
}

// The option at a position (from 0), to be read with the items of menu_option.
template <class Record>
RecordView option(const Record& menu, size_t position) {
    const Bytes bytes = slice(menu.part(Part::variable), position * option_size(menu), option_size(menu));
    const size_t numeric = as_size(menu[optn_len]);
    const size_t character = as_size(menu[optc_len]);
    RecordView view = RecordView::plain(bytes);
    // From VAR-LEN on, a menu's lens words lie just as those of a single option do.
    view.set_part(Part::lens, slice(menu.part(Part::lens), record_head::var_len.offset));
    view.set_part(Part::numeric, slice(bytes, 0, numeric));
    view.set_part(Part::character, slice(bytes, numeric, character));
    view.set_part(Part::variable, slice(bytes, numeric + character));
    return view;
}

} // namespace menu_def

} // namespace wyn
