/*
 * Takes what the user typed for a repeat group and turns it into the source and the row count in
 * session.repeat. A text that begins with the file prefix names a data file; other text is a list
 * of values, shared out among the member fields in order. Both ways compare with what the group
 * has already. Only a difference makes the library delete the group, store it and select it again.
 */
#include "core/api/call_api_function.h"
#include "core/panels/current.h"
#include "core/repeats/repeat_groups.h"
#include "core/repeats/repeat_hooks.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "editor/items/group_membership.h"
#include "editor/quick_edit/quick_texts.h"
#include "editor/session/editor_state.h"

namespace wyn::editor {
namespace {

constexpr std::string_view file_prefix = "FILE=";

// What follows the base ids.
std::string_view repeat_source_text(const RecordBuffer& repeat) {
    return as_text(repeat_def::source(repeat).part(Part::fixed));
}

void set_repeat_source(RecordBuffer& repeat, std::string_view source) {
    // Only the bytes behind the base ids are given a new size, so the ids stay as they are. A
    // source that is a view into this same buffer would not survive the resize.
    repeat.resize(Part::variable, repeat[repeat_def::base_ids].size() + source.size());
    copy_padded(repeat_def::source(repeat).part(Part::fixed), source);
}

// Each member takes up to rows times columns values before the next one gets any. With two members
// of lengths 5 and 3 and three rows in one column, "a,b,c,d" gives a, b and c to the first and d
// to the second. The counts 3 and 1 are at offsets 0 and 2, the lengths at 4 and 6, and the values
// start at 8.
void set_repeat_values(RecordBuffer& repeat, std::string_view text) {
    constexpr int longest_variable_part = 500;
    const std::vector<int> members = repeat_member_ids();
    const std::vector<std::string_view> values = split_at_commas(text);
    const int most = std::max<int>(repeat[repeat_def::vert_occ], 1) * std::max<int>(repeat[repeat_def::hor_occ], 1);
    const size_t room = as_size(longest_variable_part - repeat[repeat_def::base_ids.length()]);

    // A count and a length for each member, and then the values.
    std::string source(2 * members.size() * sizeof(int16_t), '\0');
    auto next = values.begin();
    for (size_t column = 0; column < members.size(); ++column) {
        // The length is that of the field in the library's current panel, which must therefore be
        // the one that holds the members.
        const int16_t length = current.panel.field(members[column])[field_def::max_len];
        int16_t count = 0;
        for (; count < most && next != values.end() && source.size() + as_size(length) <= room; ++count)
            source += padded(*next++, as_size(length));
        // Values that found no room must not go to the next member.
        if (count < most) next = values.end();
        store<int16_t>(as_writable_bytes(source), column * sizeof(int16_t), count);
        store<int16_t>(as_writable_bytes(source), (members.size() + column) * sizeof(int16_t), length);
    }
    set_repeat_source(repeat, source);
}

// The group is deleted before it is stored from the buffer, then selected again by its id; it is
// scrolled only when that succeeds.
void set_repeat_anew() {
    call_api_function(Function::delete_repeat, session.repeat);
    store_repeat();
    if (select_repeat(session.repeat[repeat_def::id])) scroll_repeat();
}

void set_repeat_file(RecordBuffer& repeat, std::string_view name) {
    if (names_a_file(repeat) && repeat_def::named_file(repeat_def::source(repeat)) == name) return;
    // The part in front of the name is zeroed first. The indicator and the length lie in it, so
    // they can be set only afterwards.
    set_repeat_source(repeat, std::string(repeat_def::file_name.offset, '\0').append(name));
    repeat_def::source(repeat).set(repeat_def::file_ind, repeat_def::from_file);
    repeat_def::source(repeat).set(repeat_def::file_len, std::ssize(name));
    give_repeat_the_rows_of_a_file();
    set_repeat_anew();
}

} // namespace

// An empty box leaves its part of the group alone, while no_text empties the source. With a file
// name the rows box is not looked at, since the rows then come from the file.
void apply_repeat_boxes(std::string_view text, std::string_view rows) {
    constexpr size_t longest_file_name = 80;
    constexpr size_t row_digits = 3;
    RecordBuffer& repeat = session.repeat;
    if (text.starts_with(file_prefix))
        return set_repeat_file(repeat, slice(text, file_prefix.size(), longest_file_name));

    const int former_rows = repeat[repeat_def::vert_occ];
    // A copy, because the steps below resize the buffer that the view points into.
    const std::string former_source{repeat_source_text(repeat)};
    // The values are shared out by the rows that the repeat group has so far.
    if (text == no_text) set_repeat_source(repeat, {});
    else if (!text.empty()) set_repeat_values(repeat, text);
    // At most three characters count, so "1234" gives 123 rows.
    if (!rows.empty()) repeat.set(repeat_def::vert_occ, parse_digits(slice(rows, 0, row_digits)));
    // Rows of its own replace those of the data file.
    if (repeat[repeat_def::vert_occ] != former_rows && names_a_file(repeat)) set_repeat_source(repeat, {});
    if (repeat[repeat_def::vert_occ] != former_rows || repeat_source_text(repeat) != former_source) set_repeat_anew();
}

} // namespace wyn::editor
