/*
 * Changes case in place through Windows functions that take a length, so the text needs no closing
 * zero.
 */
#include "fields/format/letter_case.h"

#include <windows.h>

#include <algorithm>

namespace wyn {

void upper_case_text(std::span<char> text) { CharUpperBuffA(text.data(), static_cast<DWORD>(text.size())); }

void lower_case_text(std::span<char> text) { CharLowerBuffA(text.data(), static_cast<DWORD>(text.size())); }

void capitalize_first(std::span<char> text) {
    const auto first = std::ranges::find_if(text, [](char character) { return character != ' '; });
    // An all-blank text has no such character and stays unchanged.
    if (first != text.end()) upper_case_text({first, 1});
}

} // namespace wyn
