#pragma once

#include "sdk/ads/core/units/full_screen_ad_unit.h"

namespace bfn {

// An interstitial unit. Its request, expiry check and show are steps a
// provider's own unit may replace.
class InterstitialAdUnit : public FullScreenAdUnit {
public:
    InterstitialAdUnit(AdProvider& provider, AnalyticsHelper& analyticsHelper, AdStats& stats, std::string tag,
                       std::shared_ptr<IAdUnitSettings> settings, PublisherSignals* publisherSignals = nullptr);

    // Revenue x the settings' multiplier x the network's interstitial
    // ranking multiplier (1 when the configuration names none).
    double RankingRevenue() const override;
    std::string RankingRevenueDescription() const override;

protected:
    virtual void RequestInternal(const std::string& adUnitId, float cpmFloor, std::shared_ptr<IAdUnitSettings> settings);
    virtual void CheckIfExpiredInternal();
    // The caller's callback always gets true.
    virtual void ShowInternal(ShowCallback callback);

private:
    void RequestStep(const std::string& id, float floor, std::shared_ptr<IAdUnitSettings> unitSettings) final {
        RequestInternal(id, floor, std::move(unitSettings));
    }
    void CheckIfExpiredStep() final { CheckIfExpiredInternal(); }
    void ShowStep(ShowCallback callback) final { ShowInternal(std::move(callback)); }
    double NetworkRankingMultiplier() const;
};

// A rewarded video unit; the provider is called directly.
class RewardedVideoAdUnit final : public FullScreenAdUnit {
public:
    RewardedVideoAdUnit(AdProvider& provider, AnalyticsHelper& analyticsHelper, AdStats& stats, std::string tag,
                        std::shared_ptr<IAdUnitSettings> settings, PublisherSignals* publisherSignals = nullptr);

    // Revenue x the settings' multiplier.
    double RankingRevenue() const override;
    std::string RankingRevenueDescription() const override;

private:
    void RequestStep(const std::string& id, float floor, std::shared_ptr<IAdUnitSettings> unitSettings) override;
    void CheckIfExpiredStep() override;
    // The callback gets whether the reward was earned.
    void ShowStep(ShowCallback callback) override;
};

}  // namespace bfn
