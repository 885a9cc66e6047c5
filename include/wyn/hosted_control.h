// What WYN and the library of a hosted control say to each other through its one entry (docs/outside-libraries.md).
#pragma once

#include <cstddef>
#include <cstdint>

struct HWND__; // what a Windows HWND points to

namespace wyn {

// The entry's second argument, where that is not the id of a control to create.
enum class HostedOperation : int32_t {
    unload = 0,
    start = -1,
    set_property = -2,
    get_property = -3,
    paint = -4,
    notify = -5,
    event_name = -6,
    pretranslate = -7,
};

struct HostedControlCall {
    HWND__* window = nullptr;
    HostedOperation operation{};
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    void* name = nullptr;
    void* data = nullptr;
    void* out = nullptr;
};

// A control's id, which a library gets to create it and gives back with its events, is one of these plus its field's
// id, so only fields 1 to 5000 can have controls.
namespace control_id {
inline constexpr int plain = 1000;
inline constexpr int coloured = 6000; // the panel window answers its colour and drawing requests
inline constexpr int spin_partner = 11000;
} // namespace control_id

constexpr bool is_field_control_id(int id) { return id > control_id::plain && id <= control_id::spin_partner; }
constexpr int field_id_of_control(int id) {
    return id - (id > control_id::coloured ? control_id::coloured : control_id::plain);
}

// The blank-padded name of an event that `event_name` writes into `data`.
inline constexpr size_t event_name_length = 30;

// The bytes that a state call passes in `name`.
namespace hosted_state {
inline constexpr size_t designing = 0; // 'y' while controls are made for the panel editor, else 'n'
inline constexpr size_t slot = 1;      // the library's slot from 1, or 0 around such a create
inline constexpr size_t mode = 2;      // 'y' after SET-OCX with ID 0 and OPTIONS 4, else 'n'
inline constexpr size_t ready = 3;     // always 'y'
inline constexpr size_t size = 5;      // with a NUL byte at the end
} // namespace hosted_state

} // namespace wyn
