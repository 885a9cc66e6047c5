/*
 * Translates an option's text in one pass, turning the mnemonic mark into the one Windows uses and
 * a gap before a key's name into a tab.
 */
#include "windows/menus/menu_item_text.h"

#include "core/text/measure_text.h"
#include "fields/format/mnemonic_text.h"

namespace wyn {
namespace {

// "Copy & Paste" needs a doubled "&" to show one; in "R&D" it is passed on and marks the D.
bool stands_alone(std::string_view text, size_t at) {
    return (at == 0 || text[at - 1] == ' ') && (at + 1 == text.size() || text[at + 1] == ' ');
}

// Leading blanks and those behind a tab are dropped. With an accelerator, "Open... F3" gets a tab
// at its first blank, "Save  F2" at its second.
void append_blank(std::string& item, bool has_accelerator) {
    if (item.empty() || (has_accelerator && item.ends_with('\t'))) return;
    item += has_accelerator && (item.ends_with(' ') || item.ends_with("..")) ? '\t' : ' ';
}

} // namespace

std::string menu_item_text(std::string_view text, bool has_accelerator) {
    text = printable_extent(text);
    std::string item;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '~' && !is_double_byte_lead(text, static_cast<int>(at))) item += '&';
        else if (text[at] == '&' && stands_alone(text, at)) item += "&&";
        else if (text[at] == ' ') append_blank(item, has_accelerator);
        else item += text[at];
    }
    return item;
}

} // namespace wyn
