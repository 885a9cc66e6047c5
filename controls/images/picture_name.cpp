/*
 * Splits a field's value into a picture's name and its strip details. The rules pick one of
 * several names of fixed length, and that part is then cut where the details begin.
 */
#include "controls/images/picture_name.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "wyn/bytes.h"

namespace wyn {
namespace {

constexpr size_t longest_name = 256;
constexpr size_t strip_width_digits = 3;

bool above_blank(char c) { return static_cast<uint8_t>(c) > ' '; }

// Which of a value's names is meant, from 0.
size_t name_position(std::string_view value, const PictureRules& rules) {
    // Greyed comes before under the mouse. A part that starts with a blank or lies beyond the
    // value falls back to the first name.
    if (!rules.several_names || rules.item_len <= 0) return 0;
    if (rules.caption_first) return 1;
    const size_t wanted = rules.greyed        ? button_name::greyed
                          : rules.under_mouse ? button_name::under_mouse
                                              : button_name::plain;
    const size_t start = wanted * as_size(rules.item_len);
    return start < value.size() && above_blank(value[start]) ? wanted : 0;
}

// Up to the last blank in front of the last "/".
size_t image_name_length(std::string_view item) {
    const size_t slash = item.rfind('/');
    if (slash == std::string_view::npos) return item.size();
    for (size_t at = slash; at > 0; --at)
        if (!above_blank(item[at - 1])) return at - 1;
    return item.size();
}

StripDetails read_strip_details(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {};
    return {parse_digits(text.substr(0, slash)), parse_digits(text.substr(slash + 1, strip_width_digits))};
}

} // namespace

ImageKind image_kind_by_extension(std::string_view name) {
    // Only the last three characters are compared, in either case and without looking for a dot.
    if (name.size() < 3) return ImageKind::none;
    std::string extension{name.substr(name.size() - 3)};
    std::ranges::transform(extension, extension.begin(), to_upper_ascii);
    if (extension == "BMP") return ImageKind::bitmap_file;
    return extension == "PRN" ? ImageKind::window_capture : ImageKind::library_picture;
}

PictureName choose_picture_name(std::string_view value, const PictureRules& rules) {
    const size_t position = name_position(value, rules);
    std::string_view item = value;
    size_t length = short_name_length;
    // The offset counts full ITEM-LENs, even though at most 256 bytes of a part are read: position
    // 2 with ITEM-LEN 40 begins at 80.
    const size_t offset = position * as_size(std::max(rules.item_len, 0));
    if (rules.item_len > 0) {
        item = slice(value, offset, std::min(as_size(rules.item_len), longest_name));
        // Without an ITEM-LEN the details are looked for after the first 12 bytes. With one, only
        // buttons can have them.
        length = rules.button ? image_name_length(item) : item.size();
    }
    return {std::string{trimmed(slice(item, 0, length))}, read_strip_details(slice(item, length)), position != 0,
            offset};
}

} // namespace wyn
