/*
 * Fits the widths and lengths of an item to its text or format. Widths only grow. A new list
 * format is tried on a copy of the definition: the format is stored, the entries are cut to the
 * new length, and the copy replaces the field only if both had room.
 */
#include "editor/items/item_measures.h"

#include "controls/text/caption_width.h"
#include "core/text/text.h"
#include "editor/items/definitions.h"
#include "editor/properties/property_values.h"
#include "editor/quick_edit/variable_items.h"
#include "editor/session/editor_state.h"
#include "fields/records/field_kinds.h"

namespace wyn::editor {
namespace {

// The present width is the lower bound: 400 stays 400 when 250 is needed, and a need of 40000 ends
// at 32767, the most a 16-bit word holds.
void widen_to(const RecordBuffer& definition, Word width, int needed) {
    definition.set(width, std::clamp<int>(needed, definition[width], INT16_MAX));
}

// Takes the old entry length from ITEM-LEN, so the caller may store the new one only afterwards.
// An unchanged length, an empty value or one that is not plain entries needs no cutting and counts
// as success.
bool cut_list_entries_anew(RecordBuffer& field, size_t entry_length) {
    const size_t old_length = as_size(field[field_def::item_len]);
    const std::string_view list = field[field_def::initial_val];
    if (entry_length == old_length || list.empty() || list_kind_of(list) != ListKind::items) return true;
    return store_list_entries(field, recut_values(list, old_length, entry_length));
}

} // namespace

void widen_static_for_text(const RecordBuffer& label) {
    widen_to(label, static_def::width, caption_width_tenths(label[static_def::text], label[static_def::font_id]));
}

void widen_button_for_caption(const RecordBuffer& field, std::string_view caption) {
    // In tenths of a pixel.
    constexpr int push_button_margin = 160;
    constexpr int check_mark_margin = 320;
    const int margin = field[field_def::ctrl_type] == ControlKind::push_button ? push_button_margin : check_mark_margin;
    widen_to(field, field_def::width, caption_width_tenths(caption, field[field_def::font_id]) + width_tenths(margin));
}

// PROG-LEN follows the formatted length if the panel leaves numbers formatted, else the length of
// the data alone. With a length of 6 and a data length of 4 that is 6 or 4.
void take_value_lengths(const RecordBuffer& field, const ExpandedFormat& format) {
    field.set(field_def::max_len, format.length());
    const bool stays_formatted = session.panel[panel_def::format_nums] == YesNo::no;
    if (!field[field_def::own_prog_len])
        field.set(field_def::prog_len, stays_formatted ? format.length() : format.data_length);
}

// The first character of the picture decides, in either case. An empty picture counts as X.
bool suits_a_list(const ExpandedFormat& format) {
    const char first = format.picture.empty() ? 'X' : to_upper_ascii(format.picture[0]);
    return first == 'X' || first == 'A';
}

bool take_list_format(RecordBuffer& field, std::string_view format) {
    constexpr int usual_entry_length = 10;
    const ExpandedFormat expanded = expand_format(format);
    const bool suits = suits_a_list(expanded);
    // A numeric format of length 6, say, gives entries of 6 and is stored as "XXXXXX". If no
    // length comes out, entries get the usual 10.
    const int derived = suits && !format.empty() ? expanded.data_length : expanded.length();
    const int entry_length = derived > 0 ? derived : usual_entry_length;

    // The format may fit and the recut entries not, so the field is left untouched until both are
    // stored.
    RecordBuffer changed = field;
    if (!resize_field_var_item(changed, field_def::fmt, suits ? std::string{format} : std::string(derived, 'X')) ||
        !cut_list_entries_anew(changed, entry_length))
        return false;
    changed.set(field_def::item_len, entry_length);
    if (!changed[field_def::own_prog_len]) changed.set(field_def::prog_len, entry_length);
    field = changed;
    return true;
}

// The runtime counts a list's entries by MAX-LEN.
bool store_list_entries(RecordBuffer& field, std::string_view entries) {
    if (!resize_field_var_item(field, field_def::initial_val, entries)) return false;
    // The length of all entries together: six entries of 5 make 30. Set after the resize, so a
    // failure leaves it as it was.
    field.set(field_def::max_len, std::ssize(entries));
    return true;
}

} // namespace wyn::editor
