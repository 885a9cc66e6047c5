// A position in a template line. It never moves past the line's end.
#pragma once

#include "wyn/bytes.h"

namespace wyn::generator {

constexpr bool is_control(char character) { return static_cast<uint8_t>(character) < ' '; }
constexpr bool is_spacing(char character) { return character == ' ' || is_control(character); }

class Cursor {
public:
    explicit Cursor(std::string_view line) : rest_{line} {}

    std::string_view rest() const { return rest_; }
    bool at_end() const { return rest_.empty(); }
    // Before the line's CR LF, or behind it.
    bool at_line_end() const { return at_end() || peek() == '\r' || peek() == '\n'; }
    bool at_one_of(std::string_view characters) const { return characters.find(peek()) != std::string_view::npos; }
    // 0 at the end.
    char peek() const { return at_end() ? '\0' : rest_.front(); }

    std::string_view take(size_t count) {
        const std::string_view taken = slice(rest_, 0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    char take() { return at_end() ? '\0' : take(1).front(); }
    bool take_if(char wanted) { return !at_end() && peek() == wanted && !take(1).empty(); }
    // Up to the first of those characters, or to the line end.
    std::string_view take_until(std::string_view stops) {
        return take(std::min(rest_.find_first_of(stops), rest_.find_first_of("\r\n")));
    }
    void skip_spacing() {
        while (!at_line_end() && is_spacing(peek())) take();
    }
    // Where the named forms separate their operands, only the blank does; a tab belongs to the text.
    void skip_blanks() {
        while (peek() == ' ') take();
    }

private:
    std::string_view rest_;
};

} // namespace wyn::generator
