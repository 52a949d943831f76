#pragma once

#include "engine/platform/profiler_counters.h"

namespace bfn {

// Whether a slot should skip its request for now.
class IRequestThrottler {
public:
    virtual ~IRequestThrottler() = default;
    virtual bool ShouldThrottle() = 0;
};

// Skips requests while the process uses more memory than Threshold (in MB),
// as the engine's "System Used Memory" counter reports it.
class RequestThrottler final : public IRequestThrottler {
public:
    RequestThrottler() { recorder.Start(); }

    // Megabytes; 0 or less never throttles.
    float Threshold = -1.0f;

    bool ShouldThrottle() override;

private:
    engine::ProfilerRecorder recorder{engine::ProfilerCounters::SystemUsedMemory};
};

}  // namespace bfn
