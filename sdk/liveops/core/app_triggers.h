#pragma once

#include <cstdint>

#include "engine/text/date_time.h"
#include "sdk/liveops/core/triggers.h"

namespace bfn::liveops {

// The install, at the time the host gives.
class AppInstallTrigger final : public BaseTrigger {
public:
    explicit AppInstallTrigger(int timeStamp) : BaseTrigger("app_install", true) { arguments["ts"] = timeStamp; }
};

// An app start, stamped in UTC seconds when made, whatever the time zone.
class AppOpenTrigger final : public BaseTrigger {
public:
    AppOpenTrigger() : BaseTrigger("app_open", true) {
        arguments["ts"] = static_cast<std::int32_t>(engine::DateTime::UtcNow().ToUnixSeconds());
    }
};

}  // namespace bfn::liveops
