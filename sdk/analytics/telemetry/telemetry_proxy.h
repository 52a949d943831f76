#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/telemetry/telemetry_config.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// Ad display as telemetry hears of it, so that returns from an ad are not
// taken for resumes.
class ITelemetryAdsHelper {
public:
    virtual ~ITelemetryAdsHelper() = default;
    virtual engine::NewSubscription AddAdWillBeShownHandler(std::function<void()> handler) = 0;
    virtual void RemoveAdWillBeShownHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddAdWasShownHandler(std::function<void()> handler) = 0;
    virtual void RemoveAdWasShownHandler(engine::EventToken token) = 0;
};

// The frame loop and the app's pause and focus, on the main thread.
class ITelemetryLifecycleHelper {
public:
    virtual ~ITelemetryLifecycleHelper() = default;
    virtual engine::NewSubscription AddApplicationPauseHandler(std::function<void(bool paused)> handler) = 0;
    virtual void RemoveApplicationPauseHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool focus)> handler) = 0;
    virtual void RemoveApplicationFocusHandler(engine::EventToken token) = 0;
    // Once per frame, with the frame's delta time in seconds.
    virtual engine::NewSubscription AddUpdateHandler(std::function<void(float deltaTime)> handler) = 0;
    virtual void RemoveUpdateHandler(engine::EventToken token) = 0;
    // Completes once the engine has honoured the wait (the end of the
    // current frame, say).
    virtual engine::Task<bool> AsyncYieldInstruction(YieldInstruction instruction) = 0;
};

using TelemetryConfigUpdatedHandler = std::function<void(std::shared_ptr<const ITelemetryConfigData> config)>;

// The "telemetry" record as remote configuration holds it now, and every
// update of remote configuration with the record of that moment.
class ITelemetryRemoteConfig {
public:
    virtual ~ITelemetryRemoteConfig() = default;
    // None when remote configuration has no record.
    virtual std::shared_ptr<const ITelemetryConfigData> Config() const = 0;
    virtual engine::NewSubscription AddTelemetryConfigUpdatedHandler(TelemetryConfigUpdatedHandler handler) = 0;
    virtual void RemoveTelemetryConfigUpdatedHandler(engine::EventToken token) = 0;
};

class ITelemetryStartupInfoProvider {
public:
    virtual ~ITelemetryStartupInfoProvider() = default;
    // True on the very first run of the installed app.
    virtual bool FirstStartup() const = 0;
    // Milliseconds since the process was launched.
    virtual std::int64_t GetTimeFromStartup() const = 0;
};

// Everything telemetry reaches outside itself; the host supplies it.
class ITelemetryProxy {
public:
    virtual ~ITelemetryProxy() = default;
    virtual std::shared_ptr<IAnalytics> Analytics() const = 0;
    virtual std::shared_ptr<ITelemetryAdsHelper> AdsHelper() const = 0;
    virtual std::shared_ptr<ITelemetryLifecycleHelper> LifecycleHelper() const = 0;
    // Tagged "BFNSDK" and "Telemetry".
    virtual std::shared_ptr<ILogger<>> Logger() const = 0;
    virtual std::shared_ptr<ITelemetryRemoteConfig> RemoteConfig() const = 0;
    virtual std::shared_ptr<ITelemetryStartupInfoProvider> StartupInfoProvider() const = 0;
};

}  // namespace bfn
