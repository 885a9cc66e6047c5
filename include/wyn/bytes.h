// Ranges of raw bytes, and unaligned values inside them. A value that does not lie wholly inside its
// range reads as zero and is not written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace wyn {

using Bytes = std::span<uint8_t>;
using ConstBytes = std::span<const uint8_t>;

inline constexpr size_t to_the_end = SIZE_MAX;

// As much of [offset, offset + length) as the range holds.
template <class T>
constexpr std::span<T> slice(std::span<T> range, size_t offset, size_t length = to_the_end) {
    if (offset > range.size()) return {};
    return {range.data() + offset, std::min(length, range.size() - offset)};
}

constexpr std::string_view slice(std::string_view text, size_t offset, size_t length = to_the_end) {
    return offset > text.size() ? std::string_view{} : text.substr(offset, length);
}

// A length word as a size: a negative one counts as 0.
constexpr size_t as_size(int64_t length) { return length > 0 ? static_cast<size_t>(length) : 0; }

// T may be a handle, which is a pointer to a struct: the pointer's own width is what a record stores.
// NOLINTBEGIN(bugprone-sizeof-expression)
template <class T>
T load(ConstBytes range, size_t offset) {
    T value{};
    if (offset <= range.size() && sizeof value <= range.size() - offset)
        std::memcpy(&value, range.data() + offset, sizeof value);
    return value;
}

template <class T>
void store(Bytes range, size_t offset, const std::type_identity_t<T>& value) {
    if (offset <= range.size() && sizeof value <= range.size() - offset)
        std::memcpy(range.data() + offset, &value, sizeof value);
}
// NOLINTEND(bugprone-sizeof-expression)

inline std::string_view as_text(ConstBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ConstBytes as_bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline Bytes as_writable_bytes(std::span<char> text) { return {reinterpret_cast<uint8_t*>(text.data()), text.size()}; }

inline std::span<char> as_writable_text(Bytes bytes) { return {reinterpret_cast<char*>(bytes.data()), bytes.size()}; }

// Copies as much as fits and answers how much that was. The ranges may overlap.
inline size_t copy_bytes(Bytes target, ConstBytes source) {
    const size_t count = std::min(target.size(), source.size());
    if (count > 0) std::memmove(target.data(), source.data(), count);
    return count;
}

inline void fill_bytes(Bytes target, uint8_t value) {
    if (!target.empty()) std::memset(target.data(), value, target.size());
}

// A COBOL MOVE of text: cut to the target, or padded to it.
inline void copy_padded(Bytes target, std::string_view text, uint8_t padding = ' ') {
    copy_bytes(target, as_bytes(text));
    if (target.size() > text.size()) fill_bytes(target.subspan(text.size()), padding);
}

} // namespace wyn
