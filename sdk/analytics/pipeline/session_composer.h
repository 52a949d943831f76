#pragma once

#include <memory>

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"

namespace bfn {

// The session module's place in the host. Built before the pipeline starts,
// it adds the session decorators to it; its Initialize decides whether this
// launch resumes the last session or starts a new one.
class SessionComposer : public IHostComposer {
public:
    // Throws std::invalid_argument without a pipeline.
    SessionComposer(ILifecycleEvents& lifecycleEvents, std::shared_ptr<IAnalytics> analytics,
                    IDateTimeProvider& dateTimeProvider);

    virtual std::shared_ptr<ISessionService> SessionService() const { return _sessionService; }
    virtual std::shared_ptr<ISessionInfoProvider> SessionInfoProvider() const { return _sessionService; }

    void Initialize() override;

private:
    std::shared_ptr<bfn::SessionService> _sessionService;
};

}  // namespace bfn
