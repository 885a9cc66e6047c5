// The print engine hvb.dll as the forms front end sees it: one export, its operations and their blocks.
#pragma once

#include "wyn/record_view.h"

struct HDC__; // what a Windows HDC points to

// Takes the addresses of a 32-bit operation code and of that operation's block, whose first word receives the status.
extern "C" int32_t DLK(const void* operation, void* block) noexcept;

namespace wyn::print_engine {

enum class Operation : int32_t {
    open_job = 0,     // a job block
    print_page = 1,   // a converse record, which names the panel in NEXT-PANEL
    end_job = 2,      // a job block
    initialise = 4,   // a control block
    take_context = 6, // a job block; a null context lets the last one go
};

inline constexpr Word status{Part::fixed, 0};
inline constexpr int16_t done = 0;

enum class JobMode : char { default_printer = 'd', named_printer = 's', given_context = 'h' };
enum class Orientation : char { printers_own = 0, portrait = 'p', landscape = 'l' };

// Its texts end with a zero byte.
namespace job_block {
inline constexpr size_t size = 939;
inline constexpr Letter<JobMode> mode{Part::fixed, 2};
inline constexpr Text title{Part::fixed, 3, 30};
inline constexpr Letter<Orientation> orientation{Part::fixed, 33};
inline constexpr Text printer_name{Part::fixed, 37, 873};
inline constexpr Value<HDC__*> context{Part::fixed, 910};
} // namespace job_block

// A converse record without areas, which names the panel in NEXT-PANEL, with room behind it.
namespace page_block {
inline constexpr size_t size = 376;
} // namespace page_block

namespace control_block {
inline constexpr size_t size = 84;
inline constexpr Text options{Part::fixed, 2, 2};
} // namespace control_block

} // namespace wyn::print_engine
