// The record of PRINT-PANEL-DC, which has neither RET-CODE nor lens words.
#pragma once

#include "wyn/record_view.h"

struct HDC__; // what a Windows HDC points to

namespace wyn::print_request {

inline constexpr size_t size = 32;

inline constexpr Value<HDC__*> dc{Part::fixed, 0};
inline constexpr Value<HDC__*> reference_dc{Part::fixed, 8};
// The rest counts, and is there, only when `dc` is null.
inline constexpr Value<HDC__*> second_dc{Part::fixed, 16};
inline constexpr Word use_origin{Part::fixed, 26};
inline constexpr Word row{Part::fixed, 28};
inline constexpr Word col{Part::fixed, 30};

inline RecordView view(void* record) { return RecordView::plain(record, size); }

} // namespace wyn::print_request
