#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/ads/advertising_id/authorization_status.h"

namespace bfn {

// Told when the player lets the app track them across apps.
class IAdvertisingIdAnalyticsEventListener {
public:
    virtual ~IAdvertisingIdAnalyticsEventListener() = default;
    virtual void OnAdvertisingIdConsentGranted() = 0;
};

// The device's advertising id for analytics, crash reporting, the game
// server and ads: remembered across runs, the all-zero id when the player
// limits ad tracking or the platform does not answer in time.
class IAdvertisingIdManager {
public:
    using AdvertisingIdChangedHandler = std::function<void(const std::string&)>;

    virtual ~IAdvertisingIdManager() = default;
    // AdvertisingIdChanged(string): a fetch that asked for it found an id
    // other than the one stored.
    virtual engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler handler) = 0;
    virtual void RemoveAdvertisingIdChangedHandler(engine::EventToken token) = 0;
    // The stored id (from the last fetch, in this run or an earlier one),
    // else the zero id; never empty.
    virtual std::string AdvertisingId() const = 0;
    virtual AuthorizationStatus Status() const = 0;
    // Asks the platform to let the app track; an authorised answer tells the
    // registered analytics listener.
    virtual engine::Task<AuthorizationStatus> Authorize() = 0;
    // Asks the platform for the id and gives up after the time-out with the
    // zero id. An id other than the stored one is saved, and with the flag
    // set announced through AdvertisingIdChanged.
    virtual engine::Task<std::string> FetchAdvertisingId(int timeoutInMilliseconds, bool shouldTriggerChangedEvent) = 0;
    // Keeps this one listener (a later one replaces it).
    virtual void RegisterAnalyticsEventListener(std::shared_ptr<IAdvertisingIdAnalyticsEventListener> listener) = 0;
};

}  // namespace bfn
