/*
 * Measures elapsed time with or without pauses by comparing two snapshots of the clock and the
 * pause total.
 */
#include "sdk/ads/core/date_time_with_pause.h"

#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/proxy.h"

namespace bfn {

namespace {

float CurrentTotalPauseTime() {
    const auto& proxy = AdManager::StaticProxy();
    return proxy ? proxy->TotalPauseTime() : 0.0f;
}

}  // namespace

DateTimeWithPause DateTimeWithPause::UtcNow() { return {engine::DateTime::UtcNow(), CurrentTotalPauseTime()}; }

double DateTimeWithPause::SecondsPassed(bool includePauseTime) const {
    double seconds =
        static_cast<double>((engine::DateTime::UtcNow() - Date).count()) / engine::DateTime::TicksPerSecond;
    // Only pauses since the snapshot count: with 100 seconds passed, Pause 5 and a total of 35
    // now, the result is 100 - 30 = 70.
    if (!includePauseTime) seconds -= static_cast<double>(CurrentTotalPauseTime() - Pause);
    return seconds;
}

}  // namespace bfn
