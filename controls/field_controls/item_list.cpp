/*
 * Turns a field's value into the items its control should receive, and reads single items back
 * from the control. List and combo boxes take the same steps and differ in the message numbers,
 * which is_combo chooses.
 */
#include "controls/field_controls/item_list.h"

#include "controls/field_controls/field_control.h"
#include "controls/field_controls/list_items.h"
#include "controls/text/wide_text.h"
#include "core/memory/long_values.h"

namespace wyn {
namespace {

bool is_combo() { return current.field[field_def::ctrl_type] == ControlKind::combo_box; }

} // namespace

std::vector<std::string> take_items_to_load(std::string_view value) {
    const int item_length = current.field[field_def::item_len];
    const bool appended = current.field[field_def::items_appended];
    // The mark holds for one load: once read it is cleared, so the next load replaces the whole
    // list again.
    current.field.set(field_def::items_appended, false);
    // With an ITEM-LEN of 10, a combo value of 30 bytes loses its first 10 and yields two items.
    value = slice(resolve_long_value(value), is_combo() ? as_size(item_length) : 0);
    const auto pieces = appended ? last_item_of(value, item_length) : split_items(value, item_length);
    std::vector<std::string> items(pieces.begin(), pieces.end());
    if (!appended) send_to_control(is_combo() ? CB_RESETCONTENT : LB_RESETCONTENT);
    return items;
}

std::optional<std::string> control_item_text(int index) {
    if (!field_control_handle() || index < 0) return std::nullopt;
    const LRESULT length = send_to_control(is_combo() ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index);
    if (length < 0) return std::nullopt;
    // One character more than the length, for the null that the message writes; the resize below
    // cuts the text to the count actually copied.
    std::wstring text(length + 1, L'\0');
    text.resize(
        as_size(send_to_control(is_combo() ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
    return from_wide(text);
}

} // namespace wyn
