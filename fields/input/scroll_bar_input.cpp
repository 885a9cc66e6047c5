#include "fields/input/scroll_bar_input.h"

#include "controls/field_controls/button_control.h"
#include "controls/scrolling/scroll_bars.h"
#include "core/converse/key_classifier.h"
#include "core/text/numbers.h"
#include "fields/input/field_input.h"
#include "fields/records/field_items.h"
#include "fields/records/program_data.h"
#include "windows/events/focus.h"

namespace wyn {
namespace {

constexpr int page = 10;
constexpr int last_position = 100;

int moved_position(Action action, int position, int thumb) {
    switch (action) {
    case Action::left:
    case Action::up: return position - 1;
    case Action::right:
    case Action::down: return position + 1;
    case Action::scroll_up:
    case Action::scroll_left: return position - page;
    case Action::scroll_down:
    case Action::scroll_right: return position + page;
    case Action::vertical_thumb:
    case Action::horizontal_thumb: return thumb;
    default: return position;
    }
}

} // namespace

void apply_scroll_bar_key(Action action, int thumb) {
    const int position = std::clamp(moved_position(action, scroll_bar_item_position(), thumb), 0, last_position);
    set_scroll_position(position, ScrollBar::field);
    set_scroll_bar_item_position(position);
    fill_bytes(field_state_byte(1), static_cast<uint8_t>(position));
    const Bytes value = field_data_address();
    copy_padded(value, format_long(position, static_cast<int>(value.size())));
}

KeyAction input_scroll_bar() {
    focus_current_control();
    bool changed = false;
    KeyAction action = read_key_action();
    for (; !action.ends_field(); action = read_key_action()) {
        apply_scroll_bar_key(action.action, 0);
        changed = true;
    }
    action = finish_field_exit(action, changed);
    refresh_choice_control();
    return action;
}

} // namespace wyn
