#pragma once

#include "sdk/ads/advertising_id/advertising_id_plugin.h"

namespace bfn {

// Where the platform has no advertising id (the desktop): authorised, and
// the zero id with tracking disabled, both at once.
class DummyAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    AuthorizationStatus Status() const override { return AuthorizationStatus::Authorized; }
    void RequestAuthorization(AuthorizationCallback callback) override;
    void RequestAdvertisingId(AdvertisingIdCallback callback, engine::CancellationToken cancellationToken = {}) override;
};

}  // namespace bfn
