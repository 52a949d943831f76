#pragma once

#include "engine/text/date_time.h"

namespace bfn::liveops {

// The clock of the live-ops modules.
class ITime {
public:
    virtual ~ITime() = default;
    virtual engine::DateTime GetNowDataTime() const = 0;
};

class LiveOpsTime final : public ITime {
public:
    engine::DateTime GetNowDataTime() const override { return engine::DateTime::UtcNow(); }
};

}  // namespace bfn::liveops
