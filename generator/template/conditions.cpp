#include "generator/template/conditions.h"

#include "core/text/text.h"
#include "generator/template/directive_switch.h"
#include "generator/template/item_values.h"
#include "generator/template/line_engine.h"

#include <compare>

namespace wyn::generator {
namespace {

constexpr std::string_view relation_characters = "=<>!";

enum class Relation { equal, not_equal, less_or_equal, less, greater_or_equal, greater };

struct Comparison {
    std::string x;
    Relation relation = Relation::equal;
    std::string y;
};

Relation take_relation(Cursor& cursor) {
    const char first = cursor.take();
    if (first == '=') return Relation::equal;
    const bool or_equal = cursor.take_if('=');
    if (first == '<') return or_equal ? Relation::less_or_equal : Relation::less;
    if (first == '>') return or_equal ? Relation::greater_or_equal : Relation::greater;
    return Relation::not_equal;
}

// The readers answer whether the condition goes on: a directive that yields nothing ends it.
bool append_piece(Run& run, Cursor& cursor, std::string& operand) {
    const Expansion piece = take_operand_piece(run, cursor);
    if (piece) operand += *piece;
    return piece.has_value();
}

bool read_plain_operand(Run& run, Cursor& cursor, std::string_view stops, std::string& operand) {
    while (!cursor.at_line_end() && !cursor.at_one_of(stops))
        if (!append_piece(run, cursor, operand)) return false;
    return !cursor.at_line_end();
}

// Between double quotes nothing is a stop; outside them, blanks that are no stops are dropped.
bool read_quotable_operand(Run& run, Cursor& cursor, std::string_view stops, std::string& operand) {
    for (bool quoted = false; !cursor.at_line_end();) {
        if (cursor.take_if('"')) quoted = !quoted;
        else if (!quoted && cursor.at_one_of(stops)) return true;
        else if (!quoted && cursor.peek() == ' ') cursor.take();
        else if (!append_piece(run, cursor, operand)) return false;
    }
    return false;
}

Comparison parse_condition_digits(Run& run, Cursor& cursor) {
    Comparison comparison;
    if (!read_plain_operand(run, cursor, relation_characters, comparison.x)) return comparison;
    comparison.relation = take_relation(cursor);
    cursor.take_until("(");
    if (cursor.take_if('(')) read_plain_operand(run, cursor, ")", comparison.y);
    return comparison;
}

Comparison parse_condition_named(Run& run, Cursor& cursor) {
    Comparison comparison;
    if (!read_quotable_operand(run, cursor, relation_characters, comparison.x)) return comparison;
    comparison.relation = take_relation(cursor);
    cursor.skip_blanks();
    read_quotable_operand(run, cursor, " ", comparison.y);
    return comparison;
}

bool looks_numeric(std::string_view text) { return text.find_first_not_of("0123456789-") == std::string_view::npos; }

// An operand may have more digits than an integer holds, so the digits are compared as they stand. The number
// is read as far as its digits go, behind a leading minus.
std::strong_ordering numeric_order(std::string_view x, std::string_view y) {
    const auto magnitude = [](std::string_view text) {
        std::string digits;
        for (const char character : text.substr(text.starts_with('-') ? 1 : 0)) {
            if (!is_digit(character)) break;
            if (character != '0' || !digits.empty()) digits += character;
        }
        return digits;
    };
    const std::string a = magnitude(x);
    const std::string b = magnitude(y);
    const bool a_negative = x.starts_with('-') && !a.empty();
    const bool b_negative = y.starts_with('-') && !b.empty();
    if (a_negative != b_negative) return a_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::strong_ordering by_magnitude =
        std::pair{a.size(), std::string_view{a}} <=> std::pair{b.size(), std::string_view{b}};
    return a_negative ? 0 <=> by_magnitude : by_magnitude;
}

std::strong_ordering order_of(std::string_view x, std::string_view y) {
    if (looks_numeric(x) && looks_numeric(y)) return numeric_order(x, y);
    const size_t length = std::max(x.size(), y.size());
    return padded(x, length) <=> padded(y, length);
}

bool holds(std::string_view x, Relation relation, std::string_view y) {
    switch (relation) {
    case Relation::equal: return x == y;
    case Relation::not_equal: return x != y;
    case Relation::less_or_equal: return std::is_lteq(order_of(x, y));
    case Relation::less: return std::is_lt(order_of(x, y));
    case Relation::greater_or_equal: return std::is_gteq(order_of(x, y));
    default: return std::is_gt(order_of(x, y));
    }
}

} // namespace

bool evaluate_condition(Run& run, const Directive& directive, Cursor& cursor) {
    if (directive.named) {
        cursor.skip_blanks();
        if (cursor.rest().starts_with("first-time")) return run.first_pass;
    }
    const auto [x, relation, y] =
        directive.named ? parse_condition_named(run, cursor) : parse_condition_digits(run, cursor);
    return !y.empty() && holds(resolve_special_literal(run, x), relation, resolve_special_literal(run, y));
}

// Also in a line that is not written the condition is read, and the directives in it do what they do.
void run_condition(Run& run, const Directive& directive, Cursor& cursor, bool emit) {
    const bool holds = evaluate_condition(run, directive, cursor);
    process_template_lines(run, !emit ? LineMode::skip : holds ? LineMode::emit : LineMode::skip_until_else);
}

} // namespace wyn::generator
