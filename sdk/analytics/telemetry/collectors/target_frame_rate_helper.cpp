/*
 * Finds a frame rate the display can show evenly, by counting down from the target to the first
 * divisor of the refresh rate.
 */
#include "sdk/analytics/telemetry/collectors/target_frame_rate_helper.h"

#include "engine/core/application.h"

namespace bfn {

int TargetFrameRateHelper::GetActualTargetFrameRate() {
    return GetActualTargetFrameRate(engine::Application::targetFrameRate, engine::Screen::refreshRate);
}

int TargetFrameRateHelper::GetActualTargetFrameRate(int targetFrameRate, int refreshRate) {
    const int start = targetFrameRate == -1 ? DefaultMobileTargetFrameRate : targetFrameRate;
    const int refresh = refreshRate <= 0 ? DefaultMobileTargetFrameRate : refreshRate;
    if (start <= 0) return DefaultMobileTargetFrameRate;
    // A target of 60 on a 144 Hz display gives 48, and 120 on 60 Hz gives 60. The count ends at 1
    // at the latest, which divides every rate.
    for (int rate = start; rate > 0; --rate) {
        if (refresh % rate == 0) return rate;
    }
    return DefaultMobileTargetFrameRate;
}

}  // namespace bfn
