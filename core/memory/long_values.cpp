#include "core/memory/long_values.h"

#include "core/memory/object_heap.h"
#include "core/text/numbers.h"
#include "core/text/text.h"

#include <functional>
#include <list>

namespace wyn {
namespace {

constexpr size_t beginning_length = 100;

struct LongValue {
    std::string value;
    std::string reference; // what follows the beginning in its descriptor
};

std::list<LongValue> long_values;

// The number's bytes in the order of memory.
template <class Number>
std::string hex_bytes(Number number) {
    std::string digits;
    for (size_t byte = 0; byte < sizeof number; ++byte)
        digits += hex_digits(static_cast<uint8_t>(number >> (8 * byte)));
    return digits;
}

bool is_referred_to(const LongValue& kept) {
    for (HeapObject object = next_object(); object; object = next_object(object))
        if (as_text(object.bytes()).find(kept.reference) != std::string_view::npos) return true;
    return false;
}

} // namespace

std::string keep_long_value(std::string_view value) {
    LongValue& kept = long_values.emplace_back(LongValue{std::string{value}, {}});
    kept.reference = "@=" + hex_bytes(static_cast<uint32_t>(value.size())) +
                     hex_bytes(reinterpret_cast<uint64_t>(kept.value.data()));
    return padded(value.substr(0, beginning_length), beginning_length) + kept.reference;
}

// The address in the text is only compared, never followed: items also come from files and programs.
std::string_view resolve_long_value(std::string_view item) {
    for (const LongValue& kept : long_values)
        if (slice(item, beginning_length).starts_with(kept.reference)) return kept.value;
    return item;
}

bool is_long_value(std::string_view item) { return resolve_long_value(item).data() != item.data(); }

void release_unused_long_values() { long_values.remove_if(std::not_fn(is_referred_to)); }

void release_long_values() { long_values.clear(); }

} // namespace wyn
