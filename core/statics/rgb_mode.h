// The colour mode "?RGB". From 2 on, text runs are painted filled and clipped.
#pragma once

#include <optional>

namespace wyn {

struct RgbModeState {
    std::optional<int> configured;
    bool drawing_static = false;

    void reset() { *this = {}; }
};
inline RgbModeState rgb_mode_cache;

// The key's first digit (0 when it begins otherwise), -1 without the key; one more while a static is drawn.
int rgb_mode();

} // namespace wyn
