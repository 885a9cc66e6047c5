// Scroll-bar fields. Those of a repeat group get their position from the group.
#include "controls/scrolling/scroll_bars.h"
#include "core/text/numbers.h"
#include "fields/display/applied_state.h"
#include "fields/display/kind_display.h"
#include "fields/records/field_items.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

constexpr int highest_position = 100;

int position_from_program(int present) {
    if (const Bytes state = field_state_byte(1); !state.empty())
        return state.front() <= highest_position ? state.front() : 0;
    const Bytes value = field_data_address();
    if (value.empty()) return present;
    if (value.front() != 0) return parse_digits(as_text(value));
    copy_padded(value, format_long(present, static_cast<int>(value.size())));
    return present;
}

} // namespace

void show_scroll_bar() {
    const AppliedState applied = apply_output_state();
    if (current.field[field_def::repeat_id] == 0) {
        const int before = scroll_bar_item_position();
        const int position = position_from_program(before);
        set_scroll_bar_item_position(position);
        // A bar that is new, or was out of use, has not been told of its position.
        if (position != before || applied.changed || !is_field_shown()) set_scroll_position(position, ScrollBar::field);
    }
    finish_control_display(applied);
}

} // namespace wyn
