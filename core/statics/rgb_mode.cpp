#include "core/statics/rgb_mode.h"

#include "core/configuration/configuration.h"

namespace wyn {

int rgb_mode() {
    if (!rgb_mode_cache.configured) {
        const char digit = config_letter("?RGB");
        rgb_mode_cache.configured = digit == 0 ? -1 : digit - '0';
    }
    return *rgb_mode_cache.configured + (rgb_mode_cache.drawing_static ? 1 : 0);
}

} // namespace wyn
