// Cutting a rich text into words, runs of blanks and inline codes. With the backslash as escape character:
//   \fddd  font ddd      \cddd  colour ddd      \a"name"  style class      (000 and "" go back to the start's)
//   \n     new line      \sc    c is the escape character from here on      \\  the escape character itself
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wyn {

struct RichSegment {
    enum class Kind { word, blanks, new_line, font, colour, style_class };

    Kind kind = Kind::word;
    std::wstring_view text{}; // of a word or of blanks
    int number = 0;           // of a font or colour
    std::string class_name{};
};

class RichScanner {
public:
    explicit RichScanner(std::wstring_view text) : rest_{text} {}

    // None at the end. Control characters and codes that are unknown or incomplete are passed over.
    std::optional<RichSegment> next();
    std::wstring_view rest() const { return rest_; }

private:
    std::wstring_view take(size_t count);
    bool code_begins_at(size_t position) const;
    std::optional<RichSegment> take_code();
    std::optional<RichSegment> take_class_name();
    RichSegment take_word();

    std::wstring_view rest_;
    wchar_t escape_ = L'\\';
};

} // namespace wyn
