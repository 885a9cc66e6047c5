// Whether help is available. It lives down here because the case rule of fields depends on it too.
#pragma once

namespace wyn {

enum class HelpSwitch { not_looked_for = -1, found = 0, off = 1 };

struct HelpAvailability {
    HelpSwitch now = HelpSwitch::not_looked_for;
    HelpSwitch saved = HelpSwitch::not_looked_for;

    void reset() { *this = {}; }
};

inline HelpAvailability help_switch;

// The editor switches help off while it tests a panel (false), and back to what it was afterwards (true).
inline void help_enable_switch(bool enable) {
    if (!enable) help_switch.saved = help_switch.now;
    help_switch.now = enable ? help_switch.saved : HelpSwitch::off;
}

} // namespace wyn
