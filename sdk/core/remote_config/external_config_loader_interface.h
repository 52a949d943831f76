#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/config_record.h"
#include "sdk/core/remote_config/remote_config_analytics_event_listener.h"
#include "sdk/core/remote_config/remote_config_definition.h"

namespace bfn {

// Fetches the one record type whose document entry is only a file
// reference, and says when a new record is ready.
class IExternalConfigLoader {
public:
    virtual ~IExternalConfigLoader() = default;

    // The current record of the loader's type, or none.
    virtual ConfigRecord Get() = 0;
    // Completes when the reference has been dealt with, whatever the outcome.
    virtual engine::Task<> Download(std::shared_ptr<ConfigInfo> configInfo) = 0;

    virtual engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) = 0;
    virtual void RemoveUpdatedHandler(engine::EventToken token) = 0;
};

class IExternalConfigLoaderFactory {
public:
    virtual ~IExternalConfigLoaderFactory() = default;

    virtual std::shared_ptr<IExternalConfigLoader> Create(const RemoteConfigDefinition& definition) = 0;
    // Loaders created from then on report through it; earlier ones keep theirs.
    virtual void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) = 0;
};

}  // namespace bfn
