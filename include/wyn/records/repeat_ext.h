// KX4-REPEAT-EXT: paging of a repeat group, and its own data areas. The pointers are its variable part;
// the data areas and the long numbers follow that.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

namespace repeat_ext {

inline constexpr Word ptr_len{Part::lens, 6};
inline constexpr Word field_len{Part::lens, 8};
inline constexpr Word colr_len{Part::lens, 10};
inline constexpr Word type_len{Part::lens, 12};
inline constexpr Word long_len{Part::lens, 14};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word next_occ{Part::numeric, 2};
inline constexpr Word disp_sw{Part::numeric, 4};
inline constexpr Word new_disp{Part::numeric, 6};
inline constexpr Word block_sw{Part::numeric, 8};
inline constexpr Word block_disp{Part::numeric, 10};
inline constexpr Word block_occs{Part::numeric, 12};
inline constexpr Word total_sw{Part::numeric, 14};
inline constexpr Word total_occs{Part::numeric, 16};

// Values of DISP-SW and TOTAL-SW.
inline constexpr int16_t use_word = 1;
inline constexpr int16_t use_long = -1;

// Where the data lies, by the size of BLOCK-SW; a negative BLOCK-SW takes BLOCK-DISP-L.
inline constexpr int16_t data_at_pointers = 1;
inline constexpr int16_t data_in_record = 2;
inline constexpr int16_t data_in_panel_areas = 3;
inline constexpr int16_t no_data = 4;

inline constexpr Pointer field_ptr{Part::variable, 0};
inline constexpr Pointer colr_ptr{Part::variable, 8};
inline constexpr Pointer type_ptr{Part::variable, 16};

// Items of Tail::long_data.
inline constexpr Long next_occ_l{Part::fixed, 0};
inline constexpr Long new_disp_l{Part::fixed, 4};
inline constexpr Long block_disp_l{Part::fixed, 8};
inline constexpr Long total_occs_l{Part::fixed, 12};

// What follows the pointers. Whatever is not there is empty.
struct Tail {
    Bytes field;
    Bytes colr;
    Bytes type;
    RecordView long_data;
};

inline Tail tail(const RecordView& record) {
    uint8_t* next = record.part(Part::variable).data() + record.part(Part::variable).size();
    const auto take = [&](Word length) {
        const Bytes area = record[length] > 0 ? Bytes{next, as_size(record[length])} : Bytes{};
        next += area.size();
        return area;
    };
    return {take(field_len), take(colr_len), take(type_len), RecordView::plain(take(long_len))};
}

inline constexpr Layout layout{{18, 20, 0, 24, 0, 0, 0, 16}, 0, RecordView::of, 16};

} // namespace repeat_ext

} // namespace wyn
