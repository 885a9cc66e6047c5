#include "fields/records/program_selection.h"

#include "core/text/text.h"
#include "fields/records/field_queries.h"
#include "fields/records/field_text.h"
#include "fields/records/program_data.h"
#include "fields/records/selection_state.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

struct Selection {
    int by_program = 0;
    int so_far = 0; // counts unless the program has another, or denies it
};

// Each occurrence of a choice button has a byte of its own.
Bytes state_byte(int entry) { return field_state_byte(is_list_box() ? entry : visible_occurrence()); }

void write_state(Bytes state, YesNo letter) { fill_bytes(state, static_cast<uint8_t>(letter)); }

void read_state_bytes(int entries, Selection& selection) {
    for (int entry = 1; entry <= entries; ++entry) {
        const Bytes state = state_byte(entry);
        if (state.empty()) return;
        const auto letter = static_cast<YesNo>(state.front());
        if (letter == YesNo::yes) selection.by_program = entry;
        else if (letter != YesNo::no) write_state(state, YesNo::no);
        else if (entry == selection.so_far) selection.so_far = 0;
    }
}

// The entry that the value is to be made to name; 0 when the value has the last word.
int entry_to_write(Bytes value, const Selection& selection) {
    if (selection.by_program != 0) return selection.by_program;
    return value.front() == 0 ? selection.so_far : 0;
}

void agree_with_list_value(Selection& selection) {
    const size_t item_length = as_size(current.field[field_def::item_len]);
    const Bytes value = slice(field_data_address(), 0, item_length);
    if (value.empty()) return;
    if (const int entry = entry_to_write(value, selection))
        copy_padded(value, slice(field_initial_text(), (entry - 1) * item_length, item_length));
    else if (value.front() != 0) selection = {find_list_entry(as_text(value)), 0};
}

void agree_with_button_value(Selection& selection) {
    const Bytes value = field_data_address();
    const std::string_view discrete = current.field[field_def::disc_vals];
    if (value.empty() || discrete.empty()) return;
    const std::string_view on = slice(discrete, 0, value.size());
    if (entry_to_write(value, selection) != 0) copy_padded(value, on);
    else if (value.front() == 0) copy_padded(value, slice(discrete, value.size()));
    else selection = {as_text(value) == padded(on, value.size()) ? 1 : 0, 0};
}

} // namespace

int selected_list_entry(int entries, int selected_so_far) {
    Selection selection{0, selected_so_far};
    read_state_bytes(entries, selection);
    if (is_list_box()) agree_with_list_value(selection);
    else agree_with_button_value(selection);
    if (selection.by_program != 0 || selection.so_far == 0) return selection.by_program;
    write_state(state_byte(selection.so_far), YesNo::yes);
    return selection.so_far;
}

} // namespace wyn
