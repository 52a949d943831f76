/*
 * Answers both requests inside the call itself, so a caller must be ready for its callback before
 * the request returns. An empty callback is skipped, and an already cancelled token drops the id
 * request silently.
 */
#include "sdk/ads/advertising_id/dummy_advertising_id_plugin.h"

#include "sdk/ads/advertising_id/advertising_id_constants.h"

namespace bfn {

void DummyAdvertisingIdPlugin::RequestAuthorization(AuthorizationCallback callback) {
    if (callback) callback(AuthorizationStatus::Authorized);
}

void DummyAdvertisingIdPlugin::RequestAdvertisingId(AdvertisingIdCallback callback,
                                                    engine::CancellationToken cancellationToken) {
    if (!callback || cancellationToken.IsCancellationRequested()) return;
    callback(AdvertisingIdConstants::ZeroAdvertisingId, false);
}

}  // namespace bfn
