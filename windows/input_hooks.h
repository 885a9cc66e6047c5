// What windows and controls ask of the field input, which lies above them. All act on the current panel and field.
#pragma once

#include "core/panels/screen_hooks.h"
#include "fields/keys/key_action.h"

#include <string_view>

namespace wyn {

// Keys: core/converse.

// None, to_program for one of the panel's control keys, and no_validation too for one that it stores negative.
// The key of a greyed button is no control key, unless buttons are ignored.
enum class GreyedButtons { consider, ignore };
KeyFlags control_key_flags(int code, GreyedButtons buttons = GreyedButtons::consider);

enum class Mnemonic { none, button, greyed_button, field };
// Finds the target of an Alt key, or the button for Esc. The key becomes the button's key value, or a click on the
// field.
Mnemonic apply_mnemonic_key(int& code);

// Cursor and scrolling: core/converse.

// After a scroll: the current field if it is still in view, else the first that is, becomes the clicked field.
void select_first_visible_field();

struct Caret {
    int position = 0;
    std::string_view text;
    int width = 0; // tenths of a cell
};
struct ScrollResult {
    int caret_shift = 0; // how far the text must move left for the caret to be inside the field
    bool scrolled = false;
};
// Brings a window cell into view, and places the caret where the library draws it itself.
ScrollResult scroll_to_field(int row, int col, const Caret& caret = {});
ScrollResult scroll_to_panel_cell(int row, int col, const Caret& caret = {});

// Field input: fields/input and fields/validation.

// EN_UPDATE of the current entry control: corrects what was just typed.
void process_entry_update();
// Moves the current scroll-bar field; the thumb counts for the thumb actions only.
void apply_scroll_bar_key(Action action, int thumb);
// Shows a custom field's text from the offset on. The rows of a one-column repeat group follow it sideways.
void redisplay_custom_field(std::string_view text, int display_offset, uint8_t colour);

enum class InputMessage {
    none,
    not_numeric,
    invalid_value,
    out_of_range,
    required,
    not_alphabetic,
    too_long,
    invalid_date,
    embedded_blanks,
    end_session_text,
    end_session_caption,
};
std::string_view input_error_text(InputMessage message);

} // namespace wyn
