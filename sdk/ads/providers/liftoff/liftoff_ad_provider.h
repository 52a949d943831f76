/*
 * Names Liftoff for the native plug-in layer and supplies its bid request, leaving the rest to
 * NativeQmvAdProvider.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/ads/providers/qmv/native_qmv_ad_provider.h"

namespace bfn {

// Liftoff's interstitials, bought in the publisher's auction as bidder
// "vungle".
class LiftoffAdProvider final : public NativeQmvAdProvider {
public:
    std::string Name() const override { return "liftoff"; }
    std::string NameForLogs() const override { return "Liftoff"; }
    std::string CallbackHelperName() const override { return "BrightfenLiftoffAdProviderCallbacks"; }
    std::string IOSClassName() const override { return "LiftoffAdProvider"; }
    std::string AndroidClassName() const override { return "com.brightfen.liftoffadprovider.LiftoffAdProvider"; }
    // Differs from Name, so a lookup by one doesn't match the other. The bid request's ext object
    // uses this same key for the token.
    std::string QmvName() const override { return "vungle"; }

    // A missing app id doesn't make this fail; it is logged as a warning.
    engine::Json CreateBiddingRequest(const std::string& auctionId, const std::string& token,
                                      const std::string& adUnitId, float cpmFloor,
                                      const std::string& advertisingId) override;

private:
    // The configured Liftoff application id; none without one.
    std::optional<std::string> AppId() const;
};

}  // namespace bfn
