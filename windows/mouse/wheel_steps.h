// Fine wheels report a notch in several pieces; this adds them up to whole steps.
#pragma once

namespace wyn {

class WheelSteps {
public:
    // The steps that are now complete: positive up, negative down.
    constexpr int add(int delta) {
        if (delta > 0 && remainder_ < 0) remainder_ = 0;
        remainder_ += delta;
        const int steps = remainder_ / notch;
        remainder_ %= notch;
        return steps;
    }

private:
    static constexpr int notch = 120;
    int remainder_ = 0;
};

} // namespace wyn
