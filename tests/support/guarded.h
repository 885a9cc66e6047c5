// A copy of a record or an area that ends at a no-access page: touching one byte beyond it crashes the test.
#pragma once

#include "wyn/bytes.h"

namespace wyn::test {

class Guarded {
public:
    explicit Guarded(ConstBytes content);
    explicit Guarded(std::string_view content) : Guarded{as_bytes(content)} {}
    ~Guarded();
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    Bytes bytes() const { return bytes_; }
    uint8_t* address() const { return bytes_.data(); }
    std::string_view text() const { return as_text(bytes_); }

private:
    uint8_t* pages_;
    Bytes bytes_;
};

} // namespace wyn::test
