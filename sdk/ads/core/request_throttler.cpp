/*
 * Compares the last sample of a memory recorder, started in the constructor, with the configured
 * limit and tells the caller whether to hold the request back.
 */
#include "sdk/ads/core/request_throttler.h"

#include <cstdint>
#include <string>

#include "engine/text/invariant_text.h"
#include "sdk/core/logging/log.h"

namespace bfn {

bool RequestThrottler::ShouldThrottle() {
    // The shift turns bytes into whole megabytes, rounding down: with a Threshold of 512, a use of
    // 512.9 MB reads as 512 and does not throttle.
    const std::int64_t usedMegabytes = recorder.LastValue() >> 20;
    if (const ILogHandler* verbose = Log::Logger()->Verbose())
        verbose->Log("[BFNSDK][Ads] Throttling current memory check: " + std::to_string(usedMegabytes));
    const bool throttle = Threshold > 0.0f && static_cast<double>(Threshold) < static_cast<double>(usedMegabytes);
    if (throttle) {
        if (const ILogHandler* info = Log::Logger()->Info())
            info->Log("[BFNSDK][Ads] Throttling request due to current memory " + std::to_string(usedMegabytes) +
                      " exceeding limit " + engine::FormatInvariant(Threshold));
    }
    return throttle;
}

}  // namespace bfn
