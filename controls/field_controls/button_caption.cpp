/*
 * Rewrites panel captions so that "~S~ave" style marks and literal ampersands come out right in
 * Windows.
 */
#include "controls/field_controls/button_caption.h"

#include "fields/format/mnemonic_text.h"

namespace wyn {
namespace {

// "Save & Exit" means its ampersand; "R&D" has always had a mnemonic.
bool stands_alone(std::string_view caption, size_t index) {
    // The start and end of the caption count as blanks, so a lone "&" qualifies.
    return (index == 0 || caption[index - 1] == ' ') && (index + 1 == caption.size() || caption[index + 1] == ' ');
}

} // namespace

std::string format_button_caption(std::string_view caption, Mnemonics mnemonics) {
    const bool for_windows = mnemonics == Mnemonics::for_windows;
    std::string result;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A "~" value can also be the second half of a double-byte character's neighbour, so lead
        // bytes are checked first.
        if (caption[i] == '~' && !is_double_byte_lead(caption, static_cast<int>(i))) result += for_windows ? "&" : "";
        else if (caption[i] == '&' && for_windows && stands_alone(caption, i)) result += "&&";
        else result += caption[i];
    }
    return result;
}

std::string trim_button_caption(std::string_view caption) {
    std::string result = format_button_caption(caption, Mnemonics::for_windows);
    if (!result.starts_with(' ')) return result;
    // The trailing blank goes only if there was a leading one: " OK " becomes "OK", but "OK " is
    // kept.
    result.erase(0, 1);
    if (result.ends_with(' ')) result.pop_back();
    return result;
}

} // namespace wyn
