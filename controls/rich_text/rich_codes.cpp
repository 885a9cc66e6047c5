/*
 * Consumes the text from the front, one segment per call of next(). Words and blanks come out as
 * views into the caller's text, so that text has to outlive them. A code that gives no segment is
 * dropped and the loop goes on behind it. The escape character is state of the scanner, so a
 * change holds for the rest of the text.
 */
#include "controls/rich_text/rich_codes.h"

namespace wyn {
namespace {

using Kind = RichSegment::Kind;

constexpr size_t number_length = 3;
constexpr size_t max_class_name_length = 31;

// Characters other than digits are skipped: "1x2" gives 12, and "abc" gives 0.
int parse_code_digits(std::wstring_view digits) {
    int number = 0;
    for (const wchar_t c : digits)
        if (c >= L'0' && c <= L'9') number = 10 * number + (c - L'0');
    return number;
}

} // namespace

std::optional<RichSegment> RichScanner::next() {
    while (!rest_.empty()) {
        if (rest_.front() == L' ') return RichSegment{Kind::blanks, take(rest_.find_first_not_of(L' '))};
        if (code_begins_at(0)) {
            if (auto code = take_code()) return code;
        } else if (rest_.front() > L' ') {
            return take_word();
        } else if (take(1) == L"\n") {
            return RichSegment{Kind::new_line};
        }
    }
    return std::nullopt;
}

std::wstring_view RichScanner::take(size_t count) {
    const std::wstring_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

// An escape character at the very end is text.
bool RichScanner::code_begins_at(size_t position) const {
    return position + 1 < rest_.size() && rest_[position] == escape_;
}

std::optional<RichSegment> RichScanner::take_code() {
    // Both characters exist, because code_begins_at has just looked for a second one.
    const std::wstring_view letter = take(2).substr(1);
    // A doubled escape is a word of its own, so a\\b comes out as three words, between which a
    // line may break.
    if (letter.front() == escape_) return RichSegment{Kind::word, letter};
    switch (letter.front()) {
    case L'f':
    case L'c':
        // With fewer than three characters left only the code's two are dropped, and the rest is
        // read as text.
        if (rest_.size() < number_length) break;
        return RichSegment{letter == L"f" ? Kind::font : Kind::colour, {}, parse_code_digits(take(number_length))};
    case L'a': return take_class_name();
    case L'n': return RichSegment{Kind::new_line};
    case L's':
        if (!rest_.empty()) escape_ = take(1).front();
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<RichSegment> RichScanner::take_class_name() {
    if (!rest_.starts_with(L'"')) return std::nullopt;
    const size_t closing = rest_.find(L'"', 1);
    if (closing == std::wstring_view::npos) return std::nullopt;

    RichSegment segment{Kind::style_class};
    // The name is consumed whole, with its quotes, even where it is cut to 31 characters. For
    // "big" the closing quote is at 4, so five characters are taken and three kept.
    for (const wchar_t c : take(closing + 1).substr(1, std::min(closing - 1, max_class_name_length)))
        segment.class_name += static_cast<char>(c);
    return segment;
}

RichSegment RichScanner::take_word() {
    size_t length = 1;
    while (length < rest_.size() && rest_[length] > L' ' && !code_begins_at(length)) ++length;
    return {Kind::word, take(length)};
}

} // namespace wyn
