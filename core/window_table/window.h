// A handle to one WindowEntry of the window table. Its items are those of the window definition. It keeps
// naming the same entry while entries grow, change places or are renamed; once the entry is gone it tests
// false, reads as zero and writes nothing.
#pragma once

#include "wyn/record_view.h"

namespace wyn {

class Window : public ItemAccess<Window> {
public:
    Window() = default;
    explicit Window(uint32_t serial) : serial_{serial} {}

    explicit operator bool() const;
    bool operator==(const Window& other) const { return serial_ == other.serial_; }

    Bytes part(Part which) const;

private:
    uint32_t serial_ = 0;
};

} // namespace wyn
