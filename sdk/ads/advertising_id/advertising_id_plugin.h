#pragma once

#include <functional>
#include <string>

#include "engine/tasks/cancellation_token.h"
#include "sdk/ads/advertising_id/authorization_status.h"

namespace bfn {

// The id text and whether the player lets the app track them with it.
using AdvertisingIdCallback = std::function<void(const std::string& advertisingId, bool trackingEnabled)>;
using AuthorizationCallback = std::function<void(AuthorizationStatus status)>;

// The platform side of the advertising id.
class IAdvertisingIdPlugin {
public:
    virtual ~IAdvertisingIdPlugin() = default;
    virtual AuthorizationStatus Status() const = 0;
    virtual void RequestAuthorization(AuthorizationCallback callback) = 0;
    // Calls back once with the id, at once or later on the main thread. Once
    // the token is cancelled the callback is dropped and never called. A
    // failure to reach the platform is thrown to the caller, and the
    // callback is then never called.
    virtual void RequestAdvertisingId(AdvertisingIdCallback callback,
                                      engine::CancellationToken cancellationToken = {}) = 0;
};

}  // namespace bfn
