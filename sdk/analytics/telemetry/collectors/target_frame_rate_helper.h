#pragma once

namespace bfn {

// The frame rate the app actually aims at: the highest rate not above the
// engine's target that divides the display's refresh rate evenly, since a
// display shows frames only on its own ticks.
struct TargetFrameRateHelper {
    static constexpr int DefaultMobileTargetFrameRate = 30;

    // From the engine's target frame rate and the display's refresh rate.
    static int GetActualTargetFrameRate();
    // -1 as the target counts as 30; a refresh rate of 0 or less as 30.
    static int GetActualTargetFrameRate(int targetFrameRate, int refreshRate);
};

}  // namespace bfn
