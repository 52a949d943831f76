#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"

namespace bfn {

// Session tracking as later modules reach it: the service that counts
// sessions, and what it tells about them.
class ISessionService {
public:
    virtual ~ISessionService() = default;
};
class ISessionInfoProvider {
public:
    virtual ~ISessionInfoProvider() = default;
};

// The session module's place in the host. Until session tracking lands it
// builds nothing and hands out neither service.
class SessionComposer : public IHostComposer {
public:
    SessionComposer(ILifecycleEvents& /*lifecycleEvents*/, std::shared_ptr<IAnalytics> /*analytics*/,
                    IDateTimeProvider& /*dateTimeProvider*/) {}

    virtual std::shared_ptr<ISessionService> SessionService() const { return nullptr; }
    virtual std::shared_ptr<ISessionInfoProvider> SessionInfoProvider() const { return nullptr; }
};

}  // namespace bfn
