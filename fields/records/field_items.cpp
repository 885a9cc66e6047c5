#include "fields/records/field_items.h"

#include "core/repeats/repeat_data.h"
#include "core/repeats/repeat_groups.h"
#include "core/text/text.h"
#include "fields/records/field_queries.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

ItemStore& items() { return current.field.panel().runtime().items; }

// An item belongs to an occurrence of the program's table, wherever that is scrolled to: empty program values are
// filled from it. Only an image's value belongs to the row on the screen, since it says what is painted there.
int stored_occurrence(ItemKind kind, int occurrence) {
    if (is_list_box()) return 0;
    const int row = std::max(occurrence, 1);
    if (kind == ItemKind::value && is_image()) return row;
    return static_cast<int>(row + occurrences_scrolled_off(repeat_of(current.field)));
}

void point_at_entry(FieldItem& item, int occurrence) {
    if (is_list_box() && occurrence != any_list_entry) item.list_entry = occurrence;
}

} // namespace

FieldItem* find_field_item(ItemKind kind, int occurrence) {
    FieldItem* item = items().find(field_item_key(), stored_occurrence(kind, occurrence));
    if (item == nullptr) return nullptr;
    point_at_entry(*item, occurrence);
    const bool holds_value = item->has_value && std::ssize(item->value) >= field_item_size();
    return kind == ItemKind::attribute || holds_value ? item : nullptr;
}

FieldItem& add_field_item(ItemKind kind, int occurrence) {
    FieldItem& item = items().find_or_add(field_item_key(), stored_occurrence(kind, occurrence));
    point_at_entry(item, occurrence);
    if (kind == ItemKind::value) {
        item.has_value = true;
        item.value.resize(std::max(item.value.size(), as_size(field_item_size())));
    }
    current.field.base().set_state(
        kind == ItemKind::value ? field_state::has_value_items : field_state::has_selection_items, true);
    return item;
}

int field_item_size() {
    const Field& field = current.field;
    if (is_scroll_bar_field()) return sizeof(int16_t);
    if (is_list_box()) return field[field_def::item_len] + 2;
    if (field[field_def::ctrl_type] == ControlKind::combo_box) return field[field_def::item_len];
    return std::max(field[field_def::max_len], field[field_def::prog_len]);
}

int field_item_key() { return base_field_id(); }

bool store_item_value(std::string_view text) {
    const int occurrence = is_list_box() ? any_list_entry : visible_occurrence();
    const std::string value = padded(text, as_size(field_item_size()));
    if (FieldItem* item = find_field_item(ItemKind::value, occurrence))
        return std::exchange(item->value, value) != value && current.field.has_state(field_state::shown);
    if (current.field[field_def::prog_len] > 0) add_field_item(ItemKind::value, occurrence).value = value;
    return current.field[field_def::hosted_program_value];
}

int scroll_bar_item_position() { return load<int16_t>(as_bytes(add_field_item(ItemKind::value, 1).value), 0); }

void set_scroll_bar_item_position(int position) {
    store<int16_t>(as_writable_bytes(add_field_item(ItemKind::value, 1).value), 0, static_cast<int16_t>(position));
}

} // namespace wyn
