#include "fields/records/field_text.h"

#include "core/converse_record/converse_record.h"
#include "core/repeats/repeat_data.h"
#include "core/text/text.h"
#include "fields/records/field_items.h"
#include "fields/records/field_queries.h"
#include "fields/records/program_data.h"
#include "wyn/records/field_def.h"
#include "wyn/records/panel_def.h"

namespace wyn {
namespace {

constexpr char today_mark = 't';

bool is_kind(ControlKind kind) { return current.field[field_def::ctrl_type] == kind; }

bool displaying_one_field() { return converse_state.save_mode == SaveMode::display_field; }

bool has_value_per_occurrence() {
    return current.field[field_def::repeat_id] != 0 && !is_scroll_bar_field() && !is_kind(ControlKind::image) &&
           !is_kind(ControlKind::combo_box) && !is_kind(ControlKind::push_button);
}

// The designer decides how much of the date is wanted, by the length of the text that asks for it.
std::string or_today(std::string_view text, bool is_date) {
    return is_date && text.starts_with(today_mark) ? format_current_date().substr(0, text.size()) : std::string{text};
}

// The initial value without what describes an image or hosted control.
std::string initial_value() {
    std::string text = field_initial_text();
    if (!is_kind(ControlKind::image)) return text;
    if (current.field[field_def::item_len] != 0 && text.size() > image_value_start) text.erase(0, image_value_start);
    return is_hosted_control() && current.field[field_def::hosted_program_value] ? find_init_value(text) : text;
}

// Initial values are stored in the work form, which marks a negative number in a way of its own.
std::string in_program_form(std::string value) {
    const FormatRules rules = field_format_rules();
    const bool overpunched = !rules.conventions.separate_sign && expand_format(rules.format, rules).is_signed();
    if (overpunched && !value.empty() && value.back() >= ' ' && value.back() <= ')') {
        decode_trailing_sign(value, ValueForm::work);
        encode_trailing_sign(value, ValueForm::program);
    }
    return value;
}

FieldText text_in(Bytes storage) { return {std::string{as_text(storage)}, ValueForm::program, storage}; }

FieldText item_text() {
    if (is_kind(ControlKind::list_box) || is_kind(ControlKind::image)) return {};
    FieldItem* item = find_field_item(ItemKind::value, visible_occurrence());
    if (item == nullptr) return {};
    const Bytes value = slice(as_writable_bytes(item->value), 0, as_size(field_item_size()));
    const bool own_length = current.field[field_def::own_prog_len];
    return text_in(own_length ? slice(value, 0, as_size(current.field[field_def::prog_len])) : value);
}

// A combo box's program value may go on with the items of its list.
Bytes without_list(Bytes value) {
    return is_kind(ControlKind::combo_box) ? slice(value, 0, as_size(current.field[field_def::item_len])) : value;
}

bool is_empty_value(Bytes value) {
    if (is_kind(ControlKind::list_box) || is_scroll_bar_field()) return false;
    return value.front() == 0 || (current.field[field_def::default_if_blank] && all_same_char(as_text(value), ' '));
}

// By the field's own type: a hosted control that takes its type from its format still starts out blank.
bool starts_out_as_zeros() {
    const FormatRules rules = field_format_rules();
    if (rules.program_keeps_formatted || rules.blank_stays_blank) return false;
    const FieldType type = current.field[field_def::type];
    if (type == FieldType::date) return rules.date_layout != DateLayout::with_slashes || !rules.blank_when_zero;
    return type == FieldType::numeric;
}

// For a program that keeps its values formatted.
std::string format_in_place(Bytes value) {
    FormatRules rules = field_format_rules();
    rules.program_keeps_formatted = false;
    std::string text = format_for_display(as_writable_text(value), ValueForm::program, rules);
    copy_bytes(value, as_bytes(text));
    return text;
}

bool program_keeps_formatted() { return current.panel[panel_def::format_nums] == YesNo::no; }

void fill_empty_value(Bytes value, const FieldText& item) {
    if (starts_out_as_zeros()) zero_fill_program_value(value);
    else fill_bytes(value, ' ');
    const bool from_item = !item.text.empty() && !displaying_one_field();
    copy_bytes(value, as_bytes(from_item ? item.text : in_program_form(initial_value())));
    if (program_keeps_formatted()) format_in_place(value);
}

bool keeps_copy_of_program_value() {
    return (displaying_one_field() || current.panel[panel_def::v2_copy_program_data]) &&
           (is_kind(ControlKind::custom) || is_kind(ControlKind::entry) || is_kind(ControlKind::combo_box));
}

void write_item(FieldItem& item, std::string_view value) { copy_padded(as_writable_bytes(item.value), value); }

} // namespace

FieldText field_display_text() {
    FieldText item = item_text();
    const bool names_in_definition = is_kind(ControlKind::image) && current.field[field_def::item_len] == 0;
    const Bytes value = names_in_definition ? Bytes{} : field_data_address();
    if (value.empty()) return item.text.empty() ? FieldText{initial_value(), ValueForm::work, {}} : item;

    if (is_empty_value(value)) fill_empty_value(without_list(value), item);
    else if (keeps_copy_of_program_value())
        write_item(add_field_item(ItemKind::value, visible_occurrence()), as_text(value));
    return text_in(value);
}

std::string field_initial_text() {
    const Field& field = current.field;
    if (has_value_per_occurrence()) return repeat_stored_value(field);
    const std::string_view whole = field[field_def::initial_val];
    const std::string_view text = trimmed(whole);
    // In the work form a negative number that ends in 0 ends in a blank.
    const bool ends_in_sign = field[field_def::type] == FieldType::numeric && whole.size() == text.size() + 1 &&
                              std::ssize(whole) == field[field_def::prog_len];
    return or_today(ends_in_sign ? whole : text, field[field_def::type] == FieldType::date);
}

std::string find_init_value(std::string_view text) {
    constexpr std::string_view marker = "/init-val=";
    constexpr size_t least_room = 12;
    const size_t at = text.find(marker);
    if (at == std::string_view::npos || text.size() - at < least_room) return {};
    const std::string_view rest = text.substr(at + marker.size());
    return or_today(rest.substr(0, rest.find('/')), type_from_format() == ValueType::date);
}

std::string field_caption_text() { return std::string{current.field[field_def::caption]}; }

std::optional<Name> field_value_as_name() {
    const std::string text = field_display_text().text;
    if (text.empty()) return std::nullopt;
    return Name{text};
}

void zero_fill_program_value(Bytes value) {
    fill_bytes(value, '0');
    const FormatRules rules = field_format_rules();
    if (current.field[field_def::type] != FieldType::numeric || rules.display_length > display_text_size) return;
    // De-editing gets the sign byte right.
    const std::string zeros(as_size(rules.display_length), '0');
    copy_bytes(value, as_bytes(deedit(zeros, ValueForm::program, rules).value));
}

void store_field_input(std::string_view text) {
    const std::string value = unformat_field_input(text, ValueForm::program).value;
    const Bytes target = field_data_address();
    copy_padded(slice(without_list(target), 0, display_text_size), value, 0);

    const bool needs_item =
        target.size() < value.size() || target.empty() || current.panel[panel_def::v2_copy_program_data];
    const int occurrence = visible_occurrence();
    FieldItem* item =
        needs_item ? &add_field_item(ItemKind::value, occurrence) : find_field_item(ItemKind::value, occurrence);
    if (item != nullptr) write_item(*item, value);
}

std::string field_edit_buffer(ValueAge age) {
    const FieldText value = field_display_text();
    if (age == ValueAge::just_stored && value.is_program_data() && program_keeps_formatted())
        return format_in_place(without_list(value.storage));
    return format_field_for_display(value);
}

} // namespace wyn
