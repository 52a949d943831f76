#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace bfn {

// Told when the player lets the app track them across apps.
class IAdvertisingIdAnalyticsEventListener {
public:
    virtual ~IAdvertisingIdAnalyticsEventListener() = default;
    virtual void OnAdvertisingIdConsentGranted() = 0;
};

// What app information, analytics and crash reporting need of the ads
// module's advertising-id manager.
class IAdvertisingIdManager {
public:
    using AdvertisingIdChangedHandler = std::function<void(const std::string&)>;

    virtual ~IAdvertisingIdManager() = default;
    // The id last fetched; none before a fetch has completed. Never fails.
    virtual std::optional<std::string> AdvertisingId() const = 0;
    // Asks the platform for the advertising id and gives up after the
    // time-out, yielding none when the platform withholds it or does not
    // answer in time. With the flag set, an id that differs from the stored
    // one raises AdvertisingIdChanged.
    virtual engine::Task<std::optional<std::string>> FetchAdvertisingId(int timeoutInMilliseconds,
                                                                        bool shouldTriggerChangedEvent) = 0;
    // AdvertisingIdChanged(string): the newly fetched id.
    virtual engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler handler) = 0;
    virtual void RemoveAdvertisingIdChangedHandler(engine::EventToken token) = 0;
    // Keeps this one listener (a later one replaces it) and tells it when an
    // authorisation request ends with the status authorised.
    virtual void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) = 0;
};

}  // namespace bfn
