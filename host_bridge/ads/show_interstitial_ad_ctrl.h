#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "host_bridge/ads/ad_placement_ids.h"

namespace lexiburst {

// Shows an interstitial a while after a scene event asks for one. Whatever
// becomes of the ad, `onAdCompleted` is raised once for each ShowAd.
class ShowInterstitialAdCtrl : public engine::Behaviour {
public:
    float showAdDelay = 0.0f;  // seconds of scaled time
    AdPlacementIds placementId = AdPlacementIds::None;
    engine::Event<> onAdCompleted;

    void ShowAd();
    void AdCompleted();

private:
    engine::Routine ShowAdAfterDelay();
};

}  // namespace lexiburst
