#pragma once

#include "engine/text/date_time.h"

namespace bfn {

// A moment as the pacing rules remember it: the UTC time and the host's
// total pause time then, so that the paused seconds since can be left out.
struct DateTimeWithPause {
    engine::DateTime Date;
    // The host's total pause seconds at that moment.
    float Pause = 0.0f;

    // Now, with the ad manager's host pause time (0 without a manager).
    static DateTimeWithPause UtcNow();

    // Seconds from Date to now; without pause time, minus the paused
    // seconds that accumulated since.
    double SecondsPassed(bool includePauseTime = true) const;
};

}  // namespace bfn
