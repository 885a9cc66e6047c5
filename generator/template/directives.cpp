/*
 * Recognises the directive at the start of a text and gives its code with the piece of the line it
 * took up. A digit behind the "$" selects the numeric form; anything else is normalised and
 * matched against a table of keywords. The token is measured on the raw line, so that the cursor
 * can move past exactly what was read. User variables are spread over several code ranges, with a
 * mapping in both directions.
 */
#include "generator/template/directives.h"

#include "core/text/numbers.h"
#include "core/text/text.h"

#include <vector>

namespace wyn::generator {
namespace {

constexpr size_t code_digits = 3;

struct VariableCodes {
    int first_code;
    int first_slot;
    int count;
};
// Codes 40 to 49 are slots 0 to 9, 70 to 79 are 10 to 19, and 120 to 139 are 20 to 39. The slots
// must run on without a hole, because variable_code tests only the upper end of each range.
constexpr VariableCodes variable_codes[] = {{40, 0, 10}, {70, 10, 10}, {120, 20, 20}};
constexpr Code first_variable{variable_codes[0].first_code};

// A keyword that begins another must stand after it in the table: with "if" before "if repeat",
// the longer one would never be found. The text must have single blanks and no noise words, as it
// is compared with normalised text.
struct Keyword {
    std::string_view text;
    Code code;
};

// The first that the text begins with wins.
constexpr Keyword template_keywords[] = {
    {"new-file-ask", Code::new_file_ask},
    {"new-file", Code::new_file},
    {"panel-name", Code::panel_name},
    {"panel-prog-len", Code::program_length},
    {"panel-prog-cnt", Code::program_count},
    {"panel-", Code::panel_item},
    {"perform fields prog-len", Code::fields_by_offset},
    {"perform fields repeat", Code::repeat_fields},
    {"perform fields prog-num", Code::fields_by_number},
    {"perform base fields", Code::base_fields},
    {"perform statics", Code::statics},
    {"perform until exit", Code::until_exit},
    {"perform fields tab panel and subpanels", Code::fields_by_tab_with_subpanels},
    {"perform fields tab panel subpanels", Code::fields_by_tab_with_subpanels},
    {"perform fields tab", Code::fields_by_tab},
    {"perform groups", Code::groups},
    {"perform fields and statics", Code::fields_and_statics},
    {"perform fields statics", Code::fields_and_statics},
    {"perform repeats", Code::repeats},
    {"perform panel and subpanels", Code::panel_and_subpanels},
    {"perform panel subpanels", Code::panel_and_subpanels},
    {"perform fields", Code::all_fields},
    {"end-perform", Code::end_perform},
    {"field-name", Code::field_name},
    {"field-fmt", Code::field_picture},
    {"field-id", Code::field_id},
    {"field-filler", Code::gap},
    {"field-", Code::field_item},
    {"if repeat", Code::if_repeat},
    {"if", Code::condition},
    {"repeat-vert-occ", Code::repeat_occurrences},
    {"repeat-", Code::repeat_item},
    {"on 1", Code::on_first},
    {"file-name", Code::file_name},
    {"end-if", Code::end_if},
    {"else", Code::otherwise},
    {"static-", Code::static_item},
    {"dollar", Code::dollar},
    {"var-", first_variable},
    {"set", Code::set},
    {"exit perform", Code::exit_perform},
    {"menu-", Code::menu_item},
    {"toolbar", Code::toolbar},
    {"end-toolbar", Code::end_toolbar},
    {"decimal", Code::decimal_point},
    {"group-name", Code::group_name},
    {"group-", Code::group_item},
    {"no-sp-lv", Code::no_sp_lv},
    {"or", Code::alternative},
    {"quote", Code::quote},
    {"inspect", Code::inspect},
};

// These are left out before the keywords are compared, so "perform fields in tab" matches "perform
// fields tab".
constexpr std::string_view template_noise_words[] = {"for", "with", "in"};

// A text with single blanks and without noise words.
struct NormalisedText {
    std::string text;
    std::vector<size_t> raw_lengths; // for each character, how much of the line it takes to get that far
};

// With the character behind it; 0 when the text does not begin with a noise word.
size_t noise_length(std::string_view text) {
    for (const std::string_view word : template_noise_words)
        if (text.starts_with(word) && (text.size() == word.size() || is_spacing(text[word.size()])))
            return word.size() + 1;
    return 0;
}

// Keeps text and raw_lengths in step, one length per kept character. For "if", two blanks and
// "repeat", the second blank is skipped and the lengths are 1, 2, 3, 5 and on up to 10.
NormalisedText normalise(std::string_view raw) {
    NormalisedText result;
    for (size_t at = 0; at < raw.size();) {
        if (const size_t noise = noise_length(raw.substr(at))) {
            at += noise;
            continue;
        }
        const char character = is_spacing(raw[at]) ? ' ' : raw[at];
        ++at;
        if (character == ' ' && result.text.ends_with(' ')) continue;
        result.text += character;
        result.raw_lengths.push_back(at);
    }
    return result;
}

// Slot 12 falls in the second range and gives 70 + 12 - 10 = 72; slot 40 or more gives Code::none.
Code variable_code(int slot) {
    for (const VariableCodes& range : variable_codes)
        if (slot < range.first_slot + range.count) return Code{range.first_code + slot - range.first_slot};
    return Code::none;
}

std::string_view leading_digits(std::string_view text) {
    return text.substr(0, std::min(text.find_first_not_of("0123456789"), code_digits));
}

std::optional<Directive> parse_named(std::string_view text) {
    const NormalisedText normalised = normalise(text.substr(1));
    const auto keyword = std::ranges::find_if(
        template_keywords, [&](const Keyword& entry) { return normalised.text.starts_with(entry.text); });
    if (keyword == std::end(template_keywords)) return std::nullopt;

    Code code = keyword->code;
    size_t length = keyword->text.size();
    if (code == first_variable) {
        const std::string_view number = leading_digits(slice(normalised.text, length));
        code = variable_code(parse_digits(number));
        length += number.size();
    }
    // length counts normalised characters and raw_lengths turns it into raw ones; the 1 is for the
    // "$". For "$var-12" it is 4 + 2 = 6, so the token has 7 characters.
    return Directive{code, text.substr(0, 1 + normalised.raw_lengths[length - 1]), true};
}

bool is_among(Code code, std::initializer_list<Code> codes) { return std::ranges::count(codes, code) != 0; }

} // namespace

Directive parse_directive_code(std::string_view text) {
    if (!text.starts_with('$')) return {};
    const std::string_view token = slice(text, 0, 1 + code_digits);
    // One digit is enough to choose the numeric form. Code can hold numbers without an enumerator,
    // which the user variables need.
    if (token.size() > 1 && is_digit(token[1])) return {Code{parse_digits(token)}, token};
    return parse_named(text).value_or(Directive{Code::none, token});
}

// The token still points into the line after the cursor has moved, which copied_as_text relies on.
Directive take_directive(Cursor& cursor) {
    const Directive directive = parse_directive_code(cursor.rest());
    cursor.take(directive.token.size());
    return directive;
}

// The reverse of variable_code: 72 is 2 past the start of its range and gives slot 12.
std::optional<size_t> variable_slot(Code code) {
    for (const VariableCodes& range : variable_codes)
        if (const int index = static_cast<int>(code) - range.first_code; index >= 0 && index < range.count)
            return range.first_slot + index;
    return std::nullopt;
}

bool is_value_directive(Code code) {
    using enum Code;
    return variable_slot(code) || is_among(code, {field_item, group_item, panel_item, static_item, menu_item, font_item,
                                                  repeat_item, protection, colours_item, subpanel_of_key, subpanel_type,
                                                  window_item, configuration, subpanel_field_name});
}

// Names every loop that perform_statement runs, and also repeat_fields, which TurnSections treats
// as a section inside a turn.
bool opens_loop(Code code) {
    using enum Code;
    return is_among(code, {fields_by_offset, repeat_fields, fields_by_number, base_fields, statics, until_exit,
                           fields_by_tab, groups, fields_and_statics, repeats, panel_and_subpanels, all_fields,
                           languages, fields_by_tab_with_subpanels});
}

} // namespace wyn::generator
