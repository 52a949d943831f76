#pragma once

#include <memory>

#include "sdk/ads/core/ad_data.h"
#include "sdk/ads/core/ad_show_result.h"

namespace bfn {

// A show made ready for one placement, to be run a moment later.
class IDelayedAdWrapper {
public:
    virtual ~IDelayedAdWrapper() = default;
    virtual AdShowResult Show() = 0;
};

class AdManager;

// Shows the kept interstitial request through the manager's internal show:
// no other-ad check and no pacing check at that time.
class DelayedInterstitialWrapper final : public IDelayedAdWrapper {
public:
    DelayedInterstitialWrapper(AdManager& adManager, std::shared_ptr<AdData> adData)
        : adManager(adManager), adData(std::move(adData)) {}
    AdShowResult Show() override;

private:
    AdManager& adManager;
    std::shared_ptr<AdData> adData;
};

class DelayedRewardedWrapper final : public IDelayedAdWrapper {
public:
    DelayedRewardedWrapper(AdManager& adManager, std::shared_ptr<AdData> adData)
        : adManager(adManager), adData(std::move(adData)) {}
    AdShowResult Show() override;

private:
    AdManager& adManager;
    std::shared_ptr<AdData> adData;
};

}  // namespace bfn
