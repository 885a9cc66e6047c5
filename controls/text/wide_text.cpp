#include "controls/text/wide_text.h"

#include "core/configuration/options.h"

#include <windows.h>

namespace wyn {
namespace {

UINT program_code_page() { return program_text_is_utf8() ? CP_UTF8 : CP_ACP; }

int narrow(std::wstring_view text, char* result, size_t capacity) {
    return WideCharToMultiByte(program_code_page(), 0, text.data(), static_cast<int>(text.size()), result,
                               static_cast<int>(capacity), nullptr, nullptr);
}

// The longest beginning that takes no more than `limit` bytes.
std::wstring_view fitting_part(std::wstring_view text, size_t limit) {
    size_t length = 0;
    for (size_t bytes = 0; length < text.size();) {
        const std::wstring_view character = text.substr(length, IS_HIGH_SURROGATE(text[length]) ? 2 : 1);
        bytes += narrow(character, nullptr, 0);
        if (bytes > limit) break;
        length += character.size();
    }
    return text.substr(0, length);
}

} // namespace

bool program_text_is_utf8() { return has_ibm_flag(ibm_flag::utf8); }

std::wstring to_wide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(program_code_page(), 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string from_wide(std::wstring_view text, size_t limit) {
    const size_t size = narrow(text, nullptr, 0);
    if (size > limit) return from_wide(fitting_part(text, limit));
    std::string result(size, '\0');
    narrow(text, result.data(), size);
    return result;
}

std::wstring_view trim_blanks_wide(std::wstring_view text) {
    while (text.ends_with(L' ') || text.ends_with(L'\0')) text.remove_suffix(1);
    while (text.starts_with(L' ')) text.remove_prefix(1);
    return text;
}

} // namespace wyn
