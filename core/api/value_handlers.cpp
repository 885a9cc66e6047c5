#include "core/api/handlers.h"
#include "core/text/text.h"
#include "fields/display/field_requests.h"
#include "fields/format/field_format.h"

namespace wyn {
namespace {

namespace sign_request {
constexpr Letter<> last_digit{Part::fixed, 4};
constexpr Letter<> sign{Part::fixed, 5};
constexpr size_t size = 6;
} // namespace sign_request

} // namespace

ReturnCode handle_display_field(void* record) { return display_field(RecordView::of(record)); }

ReturnCode handle_mark_field(void* record) { return mark_field(RecordView::of(record)); }

ReturnCode handle_get_field_data(void* record) { return get_field_data(RecordView::of(record)); }

// A plain digit takes the sign on; an overpunched one gives it up.
ReturnCode handle_convert_sign(void* record) {
    const RecordView request = RecordView::plain(record, sign_request::size);
    char digit = request[sign_request::last_digit];
    if (!is_digit(digit))
        request.set(sign_request::sign, decode_trailing_sign({&digit, 1}, ValueForm::program) ? '-' : '+');
    else if (request[sign_request::sign] == '-') encode_trailing_sign({&digit, 1}, ValueForm::program);
    request.set(sign_request::last_digit, digit);
    return rc::ok;
}

} // namespace wyn
