// What the window procedures leave for the wait for input and the converse. Zero means "nothing".
#pragma once

#include <cstdint>

namespace wyn {

enum class CaptureState : uint8_t {
    none,
    dragging, // held until the pointer leaves the capture area
    released, // asked for, and taken again when the pointer comes back
    fixed,    // held wherever the pointer is
};

// The words are 16 bits wide because the keystroke-playback library is given their addresses.
struct EventState {
    int16_t pending_key = 0;
    int16_t clicked_field_id = 0; // negative: the field being left is not validated
    int16_t key_item_id = 0;      // the menu option, button or field that goes with the key
    int16_t switch_window_id = 0;
    int16_t event_detail = 0;
    int16_t hover_field_id = 0; // the field under a right click or a resting pointer
    // In panel units: CELL-WIDTH by CELL-HEIGHT to the cell, from the panel's origin.
    int16_t last_mouse_x = 0;
    int16_t last_mouse_y = 0;

    CaptureState capture_state = CaptureState::none;

    bool scroll_click_pending = false; // a control's field was left by scrolling, not by a click
    bool suppress_radio_click = false; // the next BN_CLICKED comes from a change of focus

    bool any_input() const { return switch_window_id != 0 || clicked_field_id != 0 || pending_key != 0; }
    void drop_input() { switch_window_id = clicked_field_id = pending_key = 0; }
    bool capture_held() const {
        return capture_state == CaptureState::dragging || capture_state == CaptureState::fixed;
    }
    void reset() { *this = {}; }
};

inline EventState events;

} // namespace wyn
