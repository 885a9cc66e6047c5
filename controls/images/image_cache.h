// The pictures that have been loaded, by name. When all slots are in use they are taken over in turn.
#pragma once

#include "controls/images/picture_name.h"
#include "windows/owners.h"

#include <memory>

namespace wyn {

// What the image library gave us for a picture. Only it knows what they are, and it frees them.
struct LibraryHandles {
    void* bitmap = nullptr;
    void* second = nullptr;
};

struct CachedImage : Pinned {
    explicit CachedImage(std::string picture_name);
    ~CachedImage();

    std::string name;
    ImageKind kind;
    PixelSize size;
    bool loaded = false; // a picture that could not be loaded keeps its slot, and is not tried again

    // Of a bitmap file.
    OwnedBitmap bitmap;
    OwnedPalette palette;
    bool has_alpha = false;

    LibraryHandles library;
};

// Shared, because painting a picture may load others and so cost it its slot.
using ImageRef = std::shared_ptr<CachedImage>;

// Null when the name is not in the cache. Names are compared exactly.
ImageRef find_cached_image(std::string_view name);
// An empty picture, in the slot of that name if there is one.
ImageRef claim_image_slot(const std::string& name);
void free_image_slot(std::string_view name);
void clear_image_cache();

} // namespace wyn
