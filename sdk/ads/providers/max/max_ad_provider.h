#pragma once

#include <string>

#include "sdk/ads/core/ad_provider.h"

namespace bfn {

// The AppLovin MAX mediation provider. This platform has no MAX SDK: the
// provider never becomes initialised, so nothing loads through it, and a
// show (which no loaded unit can ask for) ends at once without an ad.
class MAXAdProvider final : public AdProvider {
public:
    static constexpr const char* ProviderName = "max";

    std::string Name() const override { return ProviderName; }
    void RequestInterstitial(const std::string& /*adUnitId*/, float /*cpmFloor*/,
                             std::shared_ptr<IAdUnitSettings> /*settings*/) override {}
    void ShowInterstitial(const std::string& /*adUnitId*/, ShowCallback callback) override {
        if (callback) callback();
    }
    void RequestRewardedVideo(const std::string& /*adUnitId*/, float /*cpmFloor*/,
                              std::shared_ptr<IAdUnitSettings> /*settings*/) override {}
    void ShowRewardedVideo(const std::string& /*adUnitId*/, RewardedShowCallback callback) override {
        if (callback) callback(false);
    }
};

}  // namespace bfn
