/*
 * Selects items in the current list field's control and reads them back. Selecting goes by text: a
 * piece of the value is brought into the control's form with list_item_text and searched for as a
 * beginning. Reading goes by index, and the single, cursor and multiple reads meet in
 * read_list_item, which undoes tabs and brackets and remembers the index for last_list_item_index.
 * read_list_items stands apart: it copies the control's texts in order into a buffer laid out like
 * the value.
 */
#include "controls/field_controls/list_selection.h"

#include "controls/field_controls/field_control.h"
#include "controls/field_controls/item_list.h"
#include "core/text/text.h"

namespace wyn {
namespace {

constexpr WPARAM from_the_top = static_cast<WPARAM>(-1);
// LB_SETCURSEL takes -1 as the order to clear the selection.
constexpr int no_item = -1;
constexpr LPARAM all_items = -1;

// Set by read_list_item even when there is no such item, so it is -1 after reading a selection
// that does not exist.
int last_list_item = 0;

size_t item_length() { return as_size(current.field[field_def::item_len]); }

std::vector<int> selected_indexes() {
    std::vector<int> indexes(as_size(send_to_control(LB_GETSELCOUNT)));
    // Answers how many indexes were written, and the vector is cut to that number.
    indexes.resize(as_size(send_to_control(LB_GETSELITEMS, indexes.size(), reinterpret_cast<LPARAM>(indexes.data()))));
    return indexes;
}

} // namespace

void select_list_item(std::string_view value, int n) {
    const size_t length = item_length();
    // With an ITEM-LEN of 10, n = 3 takes bytes 20 to 29. A shorter last piece is padded, because
    // the control's own items are padded to that length too.
    if (n == 0) select_list_index(no_item);
    else if (n < 0) select_list_string(list_item_text(value.substr(0, length)));
    else select_list_string(list_item_text(padded(slice(value, (n - 1) * length), length)));
}

void select_list_index(int index) { send_to_control(LB_SETCURSEL, index); }

void select_list_string(std::string_view text) { send_text_to_control(LB_SELECTSTRING, from_the_top, text); }

void select_list_items(std::string_view value) {
    const size_t length = item_length();
    // Looks at the first byte of the first two items, so the value must hold at least two whole
    // ones. LOW-VALUE then HIGH-VALUE selects everything; the reverse order only clears.
    const auto begins_with = [&](char first, char second) {
        return length > 0 && value.size() >= 2 * length && value[0] == first && value[length] == second;
    };
    const bool all = begins_with(low_value, high_value);
    // Sets or clears all items in one step, so what follows adds to an empty selection and not to
    // the old one.
    send_to_control(LB_SETSEL, all, all_items);
    if (all || begins_with(high_value, low_value) || length == 0) return;

    // Ends at the first blank piece, or when less than a whole piece is left.
    for (; value.size() >= length && !trimmed(value.substr(0, length)).empty(); value.remove_prefix(length)) {
        // The search begins after item 0 and wraps round, so item 0 is compared last. A text that
        // is not found is passed over.
        const LRESULT index = send_text_to_control(LB_FINDSTRING, 0, list_item_text(value.substr(0, length)));
        if (index >= 0) send_to_control(LB_SETSEL, TRUE, index);
    }
}

ListItem read_list_item(int index, ListKind kind) {
    last_list_item = index;
    std::string text = control_item_text(index).value_or("");
    if (has_tab_columns()) text = tabs_to_blanks(text);
    // A folder loses its brackets within the slot, so a long name keeps one letter less; a drive is known
    // by its whole entry.
    const std::string slot = text.substr(0, item_length());
    if (kind != ListKind::folders && kind != ListKind::drives) return {slot};
    ListItem item = parse_directory_entry(text);
    // With an ITEM-LEN of 6, "[programs]" is cut to "[progr" and yields "progr". With a length of
    // 3, "[-c-]" would be cut to "[-c" and no longer be known as a drive, which is why the whole
    // entry is tried first.
    if (!item.is_drive) item = parse_directory_entry(slot);
    item.text = item.text.substr(0, item_length());
    return item;
}

ListItem read_list_selection(ListKind kind) {
    // Without a selection the index is -1, and the item comes back empty.
    return read_list_item(static_cast<int>(send_to_control(LB_GETCURSEL)), kind);
}

ListItem read_list_item_at_cursor(ListKind kind) {
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(field_control_handle(), &pointer);
    const LRESULT found = send_to_control(LB_ITEMFROMPOINT, 0, MAKELPARAM(pointer.x, pointer.y));
    // The high word is set when the point lies outside the list's client area. The remembered
    // index then stays as it was.
    const bool outside = HIWORD(found) != 0;
    return outside ? ListItem{} : read_list_item(LOWORD(found), kind);
}

std::string read_list_multi_selection(size_t capacity, ListKind kind, int first) {
    const std::vector<int> selected = selected_indexes();
    std::string items;
    // A `first` of 3 passes over two selected items, which lets a caller fetch a long selection in
    // portions.
    for (const int index : slice(std::span{selected}, as_size(first - 1))) {
        // Only whole items are handed over: a capacity of 25 with an ITEM-LEN of 10 gives two.
        if (items.size() + item_length() > capacity) break;
        items += padded(read_list_item(index, kind).text, item_length());
    }
    return items;
}

int last_list_item_index() { return last_list_item; }

std::optional<size_t> read_list_items(Bytes destination) {
    const ControlKind kind = current.field[field_def::ctrl_type];
    if (kind != ControlKind::list_box && kind != ControlKind::combo_box) return std::nullopt;
    const size_t length = item_length();
    size_t filled = 0;
    const auto append = [&](std::string_view item) {
        // Refuses an item that does not fit whole, so the count filled is a multiple of ITEM-LEN.
        if (length == 0 || filled + length > destination.size()) return false;
        copy_padded(slice(destination, filled, length), item);
        filled += length;
        return true;
    };
    // A combo box's value begins with its current text.
    if (kind == ControlKind::combo_box && !append("")) return 0;
    for (int index = 0;; ++index) {
        const std::string item = control_item_text(index).value_or("");
        // A missing item reads as an empty text, and that ends the loop. Blank rows from
        // add_list_item hold blanks, so they do not end it.
        if (item.empty() || !append(item)) return filled;
    }
}

} // namespace wyn
