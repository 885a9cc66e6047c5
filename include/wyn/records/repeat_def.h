// KX4-REPEAT-DEF, which is also the layout of a stored repeat group.
#pragma once

#include "wyn/record_view.h"
#include "wyn/records/letters.h"

namespace wyn {

// TAB-SW
enum class RepeatTabbing : char { one_row = 0, visible_rows = 'v', all_rows = 'a', word_wrap = 'w' };

namespace repeat_def {

inline constexpr Layout layout{{10, 44, 36, 184, 100}, 1};

inline constexpr Word id{Part::numeric, 0};
inline constexpr Word row{Part::numeric, 2};
inline constexpr Word col{Part::numeric, 4};
inline constexpr Word width{Part::numeric, 6};
inline constexpr Word height{Part::numeric, 8};
inline constexpr Word vert_occ{Part::numeric, 10};
inline constexpr Word vert_vis{Part::numeric, 12};
inline constexpr Word vert_gap{Part::numeric, 14};
inline constexpr Word vert_disp{Part::numeric, 16};
inline constexpr Word vert_shift{Part::numeric, 18};
inline constexpr Word vert_bar_id{Part::numeric, 20};
inline constexpr Word hor_occ{Part::numeric, 22};
inline constexpr Word hor_vis{Part::numeric, 24};
inline constexpr Word hor_gap{Part::numeric, 26};
inline constexpr Word hor_disp{Part::numeric, 28};
inline constexpr Word hor_shift{Part::numeric, 30};
inline constexpr Word hor_bar_id{Part::numeric, 32};
inline constexpr Word last_occurs{Part::numeric, 34};
inline constexpr Word beg_line_num{Part::numeric, 36};
inline constexpr Word prog_num{Part::numeric, 38};
inline constexpr Word prog_len{Part::numeric, 40};
inline constexpr Word fld_cnt{Part::numeric, 42};

// Values of HOR-SHIFT; a positive one scrolls the text by that many characters a page.
inline constexpr int16_t scroll_text = -1;
inline constexpr int16_t down_columns = -2;

inline constexpr Letter<Border> bor_type{Part::character, 0};
inline constexpr Letter<RepeatTabbing> tab_sw{Part::character, 1};
inline constexpr Byte misc_options{Part::character, 2};
inline constexpr Byte anchor{Part::character, 3}; // anchor_bit
inline constexpr Text name{Part::character, 4, 30};
inline constexpr Byte colr{Part::character, 34};

inline constexpr VarItem base_ids{0};

inline constexpr Flag gap_in_cells{misc_options, 0x01};
inline constexpr Flag thread_scrolling{misc_options, 0x02};
inline constexpr Flag click_outside_column{misc_options, 0x04};
inline constexpr Flag disabled{misc_options, 0x08};
inline constexpr Flag use_window_scroll_bar{misc_options, 0x10};

// What follows the base ids: the group's stored values, or the description of its data file.
template <class Record>
RecordView source(const Record& repeat) {
    return RecordView::plain(slice(repeat.part(Part::variable), as_size(repeat[base_ids.length()])));
}
// Items of source().
inline constexpr Word file_ind{Part::fixed, 0};
inline constexpr Word file_len{Part::fixed, 2};
inline constexpr Text file_name{Part::fixed, 4, rest_of_part};
inline constexpr int16_t from_file = -1; // FILE-IND

// FILE-NAME as far as FILE-LEN claims it and the source holds it.
inline std::string_view named_file(const RecordView& source) {
    return slice(source[file_name], 0, as_size(source[file_len]));
}

} // namespace repeat_def

} // namespace wyn
