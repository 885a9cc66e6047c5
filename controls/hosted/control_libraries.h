// The outside libraries that make hosted controls: at most ten, each known by a three-letter code and kept until
// END-SESSION. All their services go through one entry (docs/outside-libraries.md).
#pragma once

#include "wyn/hosted_control.h"

#include <windows.h>

#include <string_view>

namespace wyn {

// A library by its slot, from 1. The number may come from anywhere: one that names no loaded library tests false.
class ControlLibrary {
public:
    explicit ControlLibrary(int slot = 0) : slot_{slot} {}

    // Loads and starts the library when that has not been done.
    static ControlLibrary load(std::string_view code);
    static ControlLibrary loaded(std::string_view code);
    // The one that was used last for a control, to which the events of controls are referred.
    static ControlLibrary last_used();

    explicit operator bool() const;
    int slot() const { return slot_; }

    void use() const;
    // 0 without a library.
    INT_PTR call(const HostedControlCall& arguments) const;
    // Says whether the controls that it creates from now on are for the panel editor.
    void set_designing(bool designing) const;
    // The window must not outlive the library that has its procedure.
    void adopt(HWND control) const;

private:
    int slot_;
};

} // namespace wyn
