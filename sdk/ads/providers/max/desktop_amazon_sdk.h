#pragma once

#include <memory>
#include <string>

#include "sdk/ads/providers/max/amazon_sdk.h"

namespace bfn {

// The desktop has no Amazon SDK: initialising and its switches do nothing,
// and every bid request fails on the next frame.
class DesktopAmazonSdk final : public IAmazonSdk {
public:
    // What a desktop failure hands to the mediation SDK.
    static constexpr const char* NoBidError = "desktop: no Amazon SDK";

    void Initialize(const std::string&) override {}
    void EnableLogging(bool) override {}
    void EnableTesting(bool) override {}
    std::shared_ptr<ApsAdRequest> CreateInterstitialAdRequest(
        const std::string& slotId, std::shared_ptr<const ApsAdNetworkInfo> adNetworkInfo) override;
    std::shared_ptr<ApsAdRequest> CreateBannerAdRequest(
        int width, int height, const std::string& slotId,
        std::shared_ptr<const ApsAdNetworkInfo> adNetworkInfo) override;
};

}  // namespace bfn
