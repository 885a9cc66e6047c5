/*
 * Reads "?RGB" at the first call and keeps it until the cache is reset, adding the static's extra
 * one afresh each time.
 */
#include "core/statics/rgb_mode.h"

#include "core/configuration/configuration.h"
#include "core/text/text.h"

namespace wyn {

int rgb_mode() {
    if (!rgb_mode_cache.configured) {
        const char letter = config_letter("?RGB");
        rgb_mode_cache.configured = letter == 0 ? -1 : is_digit(letter) ? letter - '0' : 0;
    }
    return *rgb_mode_cache.configured + (rgb_mode_cache.drawing_static ? 1 : 0);
}

} // namespace wyn
