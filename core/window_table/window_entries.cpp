#include "core/window_table/window_entries.h"

#include "core/memory/object_chain.h"
#include "core/window_table/window_table.h"
#include "wyn/records/window_def.h"

namespace wyn {
namespace {

using Place = WindowTableState::Place;
using Places = std::vector<Place>;

constexpr Word entry_length{Part::fixed, 0};
constexpr size_t lens_size = 10;
constexpr size_t numeric_size = window_def::entry_num_len;
constexpr size_t character_size = 38;
constexpr size_t numeric_offset = record_head::lens_offset + lens_size;
constexpr size_t character_offset = numeric_offset + numeric_size;
constexpr size_t title_offset = character_offset + character_size;

// Not reset by END-SESSION, so that a handle from one session never names a window of the next.
uint32_t last_serial = 0;

Bytes table_bytes() { return chain_data(ChainObject::window_table); }

Places::iterator place_of(const Window& window) {
    return std::ranges::find(window_table.places, window, [](const Place& place) { return Window{place.serial}; });
}

void renumber_offsets() {
    size_t offset = 0;
    for (Place& place : window_table.places) {
        place.offset = offset;
        offset += place.length;
    }
}

// The entries from `middle` up to `last` change places with those from `first` up to `middle`.
void rotate_entries(Places::iterator first, Places::iterator middle, Places::iterator last) {
    const Bytes table = table_bytes();
    const auto start = [&](Places::iterator place) {
        return table.data() + (place == window_table.places.end() ? table.size() : place->offset);
    };
    std::rotate(start(first), start(middle), start(last));
    std::rotate(first, middle, last);
    renumber_offsets();
}

} // namespace

Window::operator bool() const { return place_of(*this) != window_table.places.end(); }

Bytes Window::part(Part which) const {
    const Bytes entry = entry_of(*this);
    switch (which) {
    case Part::fixed: return slice(entry, 0, record_head::lens_offset);
    case Part::lens: return slice(entry, record_head::lens_offset, lens_size);
    case Part::numeric: return slice(entry, numeric_offset, numeric_size);
    case Part::character: return slice(entry, character_offset, character_size);
    case Part::variable: return slice(entry, title_offset);
    default: return {};
    }
}

Bytes entry_of(const Window& window) {
    const auto place = place_of(window);
    return place == window_table.places.end() ? Bytes{} : slice(table_bytes(), place->offset, place->length);
}

Window append_window_entry() {
    const size_t offset = table_bytes().size();
    chain_grow_object(ChainObject::window_table, title_offset);
    window_table.places.push_back({++last_serial, offset, title_offset});

    const Window window{last_serial};
    window.set(entry_length, title_offset);
    window.set(record_head::len_len, lens_size);
    window.set(record_head::num_len, numeric_size);
    window.set(record_head::char_len, character_size);
    return window;
}

void erase_window_entry(const Window& window) {
    if (!window) return;
    const auto place = place_of(window);
    chain_resize_at(ChainObject::window_table, place->offset + place->length, -static_cast<ptrdiff_t>(place->length));
    window_table.places.erase(place);
    renumber_offsets();
}

void widen_title_area(const Window& window, size_t size) {
    const size_t length = std::min<size_t>(title_offset + size, INT16_MAX);
    if (!window || length <= entry_of(window).size()) return;
    const auto place = place_of(window);
    chain_resize_at(ChainObject::window_table, place->offset + place->length,
                    static_cast<ptrdiff_t>(length - place->length));
    place->length = length;
    renumber_offsets();
    window.set(entry_length, length);
    window.set(record_head::var_len, length - title_offset);
}

void move_window_to_front(const Window& window) {
    if (window) rotate_entries(window_table.places.begin(), place_of(window), place_of(window) + 1);
}

void move_window_to_end(const Window& window) {
    if (window) rotate_entries(place_of(window), place_of(window) + 1, window_table.places.end());
}

} // namespace wyn
