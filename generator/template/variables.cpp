/*
 * Parses and carries out the directives that change a user variable. Both take the variable's
 * token first, then the operands, work out the new text from the old and store it through one
 * function that limits its length. The operand of a set is expanded piece by piece, while the
 * texts of an inspect are taken as written. When no variable is named, the operands do not matter
 * and nothing is stored.
 */
#include "generator/template/variables.h"

#include "core/text/numbers.h"
#include "core/text/text.h"
#include "generator/template/directive_switch.h"
#include "generator/template/item_values.h"

namespace wyn::generator {
namespace {

constexpr size_t longest_variable = 80;
constexpr std::string_view word_ends = " ";

struct NamedVariable {
    std::string* value = nullptr; // null when no variable is named
    bool named_form = false;
};

NamedVariable take_variable(Run& run, Cursor& cursor) {
    cursor.skip_spacing();
    const Directive directive = take_directive(cursor);
    const std::optional<size_t> slot = variable_slot(directive.code);
    return {slot ? &run.user_variables[*slot] : nullptr, directive.named};
}

void assign_variable(std::string& variable, std::string_view text) {
    variable = up_to_nul(slice(text, 0, longest_variable));
}

// Stops are looked for in the line itself, so a stop character that comes out of an expansion does
// not end the operand. The stop is left for the caller.
std::string expand_until(Run& run, Cursor& cursor, std::string_view stops) {
    std::string text;
    while (!cursor.at_line_end() && !cursor.at_one_of(stops)) text += take_operand_piece(run, cursor).value_or("");
    return text;
}

std::string operand_text_digits(Run& run, Cursor& cursor) {
    cursor.take_until("(");
    cursor.take_if('(');
    return expand_until(run, cursor, ")");
}

std::string operand_text_named(Run& run, Cursor& cursor) {
    cursor.skip_blanks();
    const bool quoted = cursor.take_if('"');
    return expand_until(run, cursor, quoted ? "\"" : word_ends);
}

// Wraps at 32 bits.
int32_t calculate(int64_t x, char operation, int64_t y) {
    switch (operation) {
    case '+': return static_cast<int32_t>(x + y);
    case '-': return static_cast<int32_t>(x - y);
    case '*': return static_cast<int32_t>(x * y);
    // Dividing in 64 bits matters: -2147483648 / -1 gives 2147483648, which the cast wraps, where
    // a 32-bit division would overflow.
    case '/': return y == 0 ? 0 : static_cast<int32_t>(x / y);
    case '%': return y == 0 ? 0 : static_cast<int32_t>(x % y);
    default: return static_cast<int32_t>(x & y);
    }
}

std::string operation_result(const Run& run, std::string_view x, char operation, const std::string& y) {
    switch (operation) {
    case '=': return y;
    case '#': return std::to_string(literal_char_code(run, y));
    // Picks one character, counting from 0: "ABC" with operand 1 gives "B". A position behind the
    // end selects nothing, and the padding still makes it one character.
    case '@': return padded(slice(x, static_cast<size_t>(parse_long(y)), 1), 1);
    default: return std::to_string(calculate(parse_long(x), operation, parse_long(y)));
    }
}

// A quoted text or a word, behind a keyword that may be left out.
std::string_view take_literal(Cursor& cursor, std::string_view keyword) {
    cursor.skip_blanks();
    // Looks ahead on a copy, so a word that is not the keyword stays in place and is read as the
    // literal.
    if (Cursor ahead = cursor; ahead.take_until(" \"") == keyword) cursor = ahead;
    cursor.skip_blanks();
    if (!cursor.take_if('"')) return cursor.take_until(word_ends);
    const std::string_view text = cursor.take_until("\"");
    // Takes the closing quote too, so that the next literal is looked for behind it.
    cursor.take_if('"');
    return text;
}

} // namespace

Expansion user_variable_text(const Run& run, size_t slot) { return unless_empty(run.user_variables[slot]); }

void set_user_variable(Run& run, Cursor& cursor) {
    const auto [variable, named_form] = take_variable(run, cursor);
    cursor.take_until("=+-*/%#&@");
    // Without an operator the variable keeps its text.
    if (variable == nullptr || cursor.at_line_end()) return;
    const char operation = cursor.take();
    const std::string operand = named_form ? operand_text_named(run, cursor) : operand_text_digits(run, cursor);
    assign_variable(*variable, operation_result(run, *variable, operation, operand));
}

void inspect_replacing(Run& run, Cursor& cursor) {
    std::string* const variable = take_variable(run, cursor).value;
    const std::string_view sought = take_literal(cursor, "replacing");
    const std::string_view replacement = take_literal(cursor, "by");
    // An empty sought text would match at every position, and the loop below would not end.
    if (variable == nullptr || sought.empty()) return;

    std::string text = *variable;
    // Goes on behind the replacement, so replacing "A" by "AA" turns "AB" into "AAB" and does not
    // match its own output.
    for (size_t at = 0; (at = text.find(sought, at)) != std::string::npos; at += replacement.size())
        text.replace(at, sought.size(), replacement);
    assign_variable(*variable, text);
}

} // namespace wyn::generator
