#pragma once

#include <string>

#include "sdk/ads/providers/qmv/native_qmv_ad_provider.h"

namespace bfn {

// Meta's interstitials, bought in the publisher's auction as bidder
// "facebook".
class MetaAdProvider final : public NativeQmvAdProvider {
public:
    // 1 for on; any other stored value is off.
    static constexpr const char* TestModeKey = "BFN_AdManager_Meta_IsInTestMode";
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    std::string Name() const override { return "meta"; }
    std::string NameForLogs() const override { return "Meta"; }
    std::string CallbackHelperName() const override { return "BrightfenMetaAdProviderCallbacks"; }
    std::string IOSClassName() const override { return "MetaAdProvider"; }
    std::string AndroidClassName() const override { return "com.brightfen.metaadprovider.MetaAdProvider"; }
    std::string QmvName() const override { return "facebook"; }

    // Kept in the stored settings, so a tester's choice lasts across runs.
    bool TestMode() const override;
    void SetTestMode(bool testMode) override;

    engine::Json CreateBiddingRequest(const std::string& auctionId, const std::string& token,
                                      const std::string& adUnitId, float cpmFloor,
                                      const std::string& advertisingId) override;
};

}  // namespace bfn
