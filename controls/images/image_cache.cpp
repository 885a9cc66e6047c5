/*
 * Keeps loaded pictures in a limited set of slots that own them through shared references. A
 * lookup walks the slots by name, while a claim takes the name's own slot, else an empty one, else
 * the next in turn. A picture pushed out of its slot lives on while a caller still holds its
 * reference.
 */
#include "controls/images/image_cache.h"

#include "controls/images/image_library.h"
#include "core/configuration/configuration.h"

#include <algorithm>
#include <vector>

namespace wyn {
namespace {

constexpr int most_slots = 200;

struct ImageCache {
    std::vector<ImageRef> slots;
    size_t next_to_replace = 0;

    void reset() { *this = {}; }
};

// Never destroyed: at the end of the process the image library may be gone before its pictures are.
ImageCache& cache = *new ImageCache;

size_t image_slot_count() {
    // Read once per process. A setting of 0, a negative one or one above 200 gives 200 slots; 50
    // gives 50.
    static const int configured = config_number("?IMA");
    return static_cast<size_t>(configured <= 0 || configured > most_slots ? most_slots : configured);
}

auto find_image_slot(std::string_view name) {
    return std::ranges::find_if(cache.slots, [&](const ImageRef& image) { return image && image->name == name; });
}

ImageRef& slot_for(std::string_view name) {
    // Clearing the cache leaves no slots at all; this brings them back, empty.
    cache.slots.resize(image_slot_count());
    if (const auto own = find_image_slot(name); own != cache.slots.end()) return *own;
    if (const auto free = std::ranges::find(cache.slots, ImageRef{}); free != cache.slots.end()) return *free;
    // With 3 slots the turn runs 0, 1, 2, 0.
    return cache.slots[std::exchange(cache.next_to_replace, (cache.next_to_replace + 1) % cache.slots.size())];
}

} // namespace

CachedImage::CachedImage(std::string picture_name)
    : name{std::move(picture_name)}, kind{image_kind_by_extension(name)} {}

CachedImage::~CachedImage() {
    // Only a successful load left a bitmap handle to give back.
    if (kind == ImageKind::library_picture && loaded) free_library_picture(library);
}

ImageRef find_cached_image(std::string_view name) {
    const auto slot = find_image_slot(name);
    return slot == cache.slots.end() ? nullptr : *slot;
}

ImageRef claim_image_slot(const std::string& name) { return slot_for(name) = std::make_shared<CachedImage>(name); }

void free_image_slot(std::string_view name) {
    if (const auto slot = find_image_slot(name); slot != cache.slots.end()) slot->reset();
}

// The turn of the slots goes on where it was: only the pictures go.
void clear_image_cache() { cache.slots.clear(); }

} // namespace wyn
