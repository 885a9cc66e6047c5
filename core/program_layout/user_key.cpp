/*
 * Cuts USER text at the first tilde or closing parenthesis and splits what comes before into a
 * trimmed name and an optional subscript.
 */
#include "core/program_layout/user_key.h"

#include "core/text/numbers.h"
#include "core/text/text.h"

namespace wyn {

UserKey parse_user_key(std::string_view user_text) {
    const size_t stop = user_text.find_first_of("~)");
    const std::string_view text = user_text.substr(0, stop);
    const size_t opening = text.find('(');
    const bool blank_comes_first = text.find(' ') < opening;

    UserKey key{trimmed(text.substr(0, blank_comes_first ? text.rfind(' ') : opening)), std::nullopt};
    // Only a closing parenthesis completes a subscript; a tilde before it leaves none.
    if (opening != text.npos && stop != text.npos && user_text[stop] == ')')
        key.subscript = parse_digits(text.substr(opening));
    return key;
}

} // namespace wyn
