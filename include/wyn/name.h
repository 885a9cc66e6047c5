// The name of a panel, window or menu: eight bytes, blank padded.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wyn {

struct Name {
    static constexpr size_t size = 8;

    // Eight zero bytes, which is not the same name as eight blanks.
    constexpr Name() = default;
    constexpr Name(std::string_view text) {
        for (size_t i = 0; i < size; ++i) letters[i] = i < text.size() ? text[i] : ' ';
    }
    constexpr Name(const char* text) : Name{std::string_view{text}} {}

    constexpr bool operator==(const Name&) const = default;

    // All eight bytes.
    constexpr std::string_view text() const { return {letters.data(), size}; }
    // A first byte of blank or below marks an absent name.
    constexpr bool given() const { return static_cast<uint8_t>(letters[0]) > ' '; }
    // The stricter test that some functions make: the first byte is binary zero.
    constexpr bool empty() const { return letters[0] == '\0'; }

    std::array<char, size> letters{};
};

} // namespace wyn
