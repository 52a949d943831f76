#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/remote_config/config_record.h"
#include "sdk/core/remote_config/remote_config_analytics_event_listener.h"

namespace bfn {

// The current remote-configuration records, one per registered type, and the
// hand-over of freshly fetched documents. Main thread only.
class IRemoteConfigProvider {
public:
    using ConfigFetchedHandler = std::function<void()>;
    using ConfigUpdatedHandler = std::function<void()>;
    using ConfigUpdatedForTypeHandler = std::function<void(std::type_index)>;

    virtual ~IRemoteConfigProvider() = default;

    // Completes when a fetched document has been applied; after a later
    // fetch it is a fresh, pending task again.
    virtual engine::Task<> FetchedConfigAppliedTask() = 0;
    virtual void Initialize() = 0;

    // The current record of type T, or nullptr. Throws std::logic_error
    // before Initialize.
    template <typename T>
    std::shared_ptr<T> Get() {
        return ConfigRecordAs<T>(GetConfig(typeid(T)));
    }
    // The same without knowing the type at compile time.
    virtual ConfigRecord GetConfig(const std::type_info& type) = 0;

    // None (as opposed to an empty text) is reported and dropped.
    virtual void HandleFetchedConfig(std::optional<std::string> configJson) = 0;

    // A handler added after the first successful fetch is also called at
    // once, inside this call, before the token is returned: a handler meant
    // to run once checks after the call whether it already ran, and then
    // removes itself with the token.
    virtual engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler handler) = 0;
    virtual void RemoveConfigFetchedHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler handler) = 0;
    virtual void RemoveConfigUpdatedHandler(engine::EventToken token) = 0;

    virtual void ApplyFetchedConfig() = 0;

    virtual engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler handler) = 0;
    virtual void RemoveConfigUpdatedForTypeHandler(engine::EventToken token) = 0;

    virtual void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) = 0;
};

}  // namespace bfn
