/*
 * Waits a frame and the set delay, then hands the placement's name to ShowInterstitialAdCmd, whose
 * callback raises the completion event.
 */
#include "host_bridge/ads/show_interstitial_ad_ctrl.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "host_bridge/ads/show_interstitial_ad_cmd.h"

namespace lexiburst {

void ShowInterstitialAdCtrl::ShowAd() { StartRoutine(ShowAdAfterDelay()); }

void ShowInterstitialAdCtrl::AdCompleted() { onAdCompleted.Raise(); }

engine::Routine ShowInterstitialAdCtrl::ShowAdAfterDelay() {
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{showAdDelay};
    std::string placement;
    try {
        placement = AdsConstants::GetFromPlacementId(placementId);
    } catch (const std::exception& e) {
        // The scene waits on this event to go on, ad or no ad.
        engine::Log::Error(std::string("[ShowInterstitialAdCtrl] ") + e.what());
        // Raised here because the command, which would otherwise call back, is not reached.
        AdCompleted();
        co_return;
    }
    // The ad can outlast this object: the callback holds a Ref and does nothing once the object is
    // gone.
    ShowInterstitialAdCmd::Execute(placement, [self = engine::Ref<ShowInterstitialAdCtrl>(this)] {
        if (ShowInterstitialAdCtrl* live = self.Get()) live->AdCompleted();
    });
}

}  // namespace lexiburst
