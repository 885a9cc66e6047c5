#include "controls/hosted/control_values.h"

#include "controls/field_controls/field_control.h"
#include "controls/hosted/hosted_controls.h"
#include "controls/hosted/property_request.h"
#include "core/configuration/options.h"
#include "core/text/numbers.h"
#include "core/text/text.h"
#include "fields/format/dates.h"
#include "fields/format/field_format.h"
#include "fields/records/field_text.h"
#include "wyn/records/field_def.h"

namespace wyn {
namespace {

// In the control's user data.
constexpr LONG_PTR kept_read_only = 0x01;

constexpr size_t most_discrete_bytes = 56;
constexpr int short_date_length = 8; // mm/dd/yy, as against mm/dd/yyyy
// Where the parts of either begin.
constexpr size_t month_at = 0;
constexpr size_t day_at = 3;
constexpr size_t year_at = 6;

PropertyRequest value_request() {
    const std::string caption{trimmed(field_caption_text())};
    return PropertyRequest{caption.empty() ? "Text" : caption};
}

std::span<char> item_of(std::span<char> data) { return slice(data, 0, as_size(current.field[field_def::item_len])); }
std::string_view as_view(std::span<const char> data) { return {data.data(), data.size()}; }

// Dates.

bool is_date_property(PropertyRequest& request) {
    return type_from_format() == ValueType::date && request.probe("DateTime");
}
bool has_short_year() { return current.field[field_def::max_len] == short_date_length; }

std::string full_year(std::string_view date) {
    if (!has_short_year()) return std::string{slice(date, year_at, 4)};
    const std::string_view digits = slice(date, year_at, 2);
    return std::string{parse_digits(digits) < main_options().century_cutoff.value_or(0) ? "20" : "19"}.append(digits);
}

void send_date(PropertyRequest& request, std::string_view date) {
    const std::string_view month = slice(date, month_at, 2);
    std::vector<std::string> parts;
    if (std::ranges::any_of(month, [](char c) { return c > '0'; }))
        parts = {full_year(date), std::string{month}, std::string{slice(date, day_at, 2)}};
    request.construct("DateTime", parts);
    request.set();
}

std::optional<std::string> fetch_date(PropertyRequest& request) {
    request.enter_object();
    bool answered = true;
    const auto part = [&](std::string_view property, size_t digits) -> int {
        request.name_property(property);
        request.set_value("");
        answered = request.get() && answered;
        return parse_digits(slice(request.value(), 0, digits));
    };
    Date date;
    date.month = part("Month", 2);
    date.day = part("Day  ", 2);
    date.year = part("Year ", 4);
    if (!answered) return std::nullopt;
    if (date == Date{1, 1, 1}) date = {}; // .NET's smallest date stands for none
    return format_number(date.month, 2) + '/' + format_number(date.day, 2) + '/' +
           format_number(date.year, has_short_year() ? 2 : 4);
}

// Check boxes.

struct CheckValues {
    std::string on;
    std::string off; // empty when the field has only the one value
};

std::optional<CheckValues> check_values() {
    const std::string_view values = slice(current.field[field_def::disc_vals], 0, most_discrete_bytes);
    if (values.empty()) return std::nullopt;
    const size_t length = std::max<size_t>(as_size(current.field[field_def::prog_len]), 1);
    return CheckValues{std::string{slice(values, 0, length)}, std::string{slice(values, length, length)}};
}

void send_check(PropertyRequest& request, const CheckValues& values, std::span<char> data) {
    request.set_value(as_view(data).starts_with(values.on) ? "true" : "false");
    if (trimmed(slice(as_view(data), 0, values.on.size())).empty())
        copy_bytes(as_writable_bytes(data), as_bytes(values.off));
    request.set();
}

// The probe has brought the answer.
std::optional<std::string> fetch_check(const PropertyRequest& request, const CheckValues& values) {
    if (request.value().starts_with("True")) return values.on;
    if (request.value().starts_with("False") && !values.off.empty()) return values.off;
    return std::nullopt;
}

// None when the control does not tell, which must not cost the field its value.
std::optional<std::string> fetch_value() {
    PropertyRequest request = value_request();
    if (is_date_property(request)) return fetch_date(request);
    if (const auto values = check_values(); values && request.probe("Boolean")) return fetch_check(request, *values);
    return request.get() ? std::optional{request.value()} : std::nullopt;
}

bool set_read_only_property(std::string_view value) {
    PropertyRequest request{"ReadOnly"};
    request.set_value_length(static_cast<int>(value.size()) + 1);
    request.set_value(value);
    return request.set();
}

} // namespace

void move_data_to_control(std::span<char> data) {
    if (data.empty() || !has_hosted_control(current.field)) return;
    // Otherwise the first request would show the field, and so come here again.
    current.field.set_state(field_state::shown, true);
    PropertyRequest request = value_request();
    if (is_date_property(request)) return send_date(request, as_view(data));
    if (const auto values = check_values(); values && request.probe("Boolean"))
        return send_check(request, *values, data);
    request.set_value(as_view(item_of(data)));
    request.set();
}

bool move_control_to_data(std::span<char> data) {
    const auto value = has_hosted_control(current.field) ? fetch_value() : std::nullopt;
    if (!value) return false;
    // A date is as long as its format, whatever ITEM-LEN says.
    const bool is_date = type_from_format() == ValueType::date;
    copy_padded(as_writable_bytes(is_date ? slice(data, 0, value->size()) : item_of(data)), *value);
    return true;
}

void set_hosted_read_only(bool read_only) {
    const HWND control = field_control_handle();
    const LONG_PTR user_data = GetWindowLongPtrA(control, GWLP_USERDATA);
    if ((user_data & kept_read_only) != 0) {
        if (!read_only) SetWindowLongPtrA(control, GWLP_USERDATA, user_data & ~kept_read_only);
    } else if (!set_read_only_property(read_only ? "true" : "false") && read_only) {
        SetWindowLongPtrA(control, GWLP_USERDATA, user_data | kept_read_only);
    }
}

bool is_control_read_only() { return (GetWindowLongPtrA(field_control_handle(), GWLP_USERDATA) & kept_read_only) != 0; }

} // namespace wyn
