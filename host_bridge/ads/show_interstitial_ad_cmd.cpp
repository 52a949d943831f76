#include "host_bridge/ads/show_interstitial_ad_cmd.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "foundation/settings/stored_settings_service.h"
#include "foundation/waits/wait_for.h"
#include "host_bridge/ads/ads_enabled_qry.h"
#include "host_bridge/ads/ads_host.h"
#include "host_bridge/ads/is_interstitial_allowed_qry.h"
#include "host_bridge/ads/returned_from_ad_cmd.h"
#include "leaderboards_shop/shop/game/get_no_ads_bundle_popup_available_qry.h"
#include "leaderboards_shop/shop/no_ads/open_no_ads_bundle_popup_offer_cmd.h"
#include "presentation/audio/reset_audio_settings_cmd.h"

namespace lexiburst {

namespace {

// The frames the game leaves the ad layer to hand the screen back.
constexpr int FramesAfterAd = 5;

}  // namespace

void ShowInterstitialAdCmd::Execute(AdPlacementIds placement, std::function<void()> adCompleted) {
    Execute(AdsConstants::GetFromPlacementId(placement), std::move(adCompleted));
}

void ShowInterstitialAdCmd::Execute(const std::string& placementId, std::function<void()> adCompleted) {
    if (AdsEnabledQry::Execute() && IsInterstitialAllowedQry::Execute(placementId)) {
        ExecuteAsync(placementId, std::move(adCompleted)).Forget();
        return;
    }
    if (adCompleted) adCompleted();
}

engine::Task<> ShowInterstitialAdCmd::ExecuteAsync(std::string placementId, std::function<void()> adCompleted) {
    engine::Log::Info("[ShowInterstitialAdCmd] START show interstitial ad");
    bool wasShown = false;
    try {
        // A host without an ad manager refuses like an ad layer that has no ad.
        const auto adManager = CurrentAdManager();
        bfn::AdShowResult result = adManager ? adManager->ShowInterstitial(placementId) : bfn::AdShowResult::Fail();
        wasShown = result.WasShown;
        co_await result.Task;
        engine::Task<> handBack = WaitFor::AsyncFrames(FramesAfterAd);
        co_await handBack;
    } catch (const std::exception& e) {
        // The caller (a level end, a restart) must go on even when the ad
        // layer fails.
        engine::Log::Error(std::string("[ShowInterstitialAdCmd] Showing the interstitial ad failed: ") + e.what());
        Completed(adCompleted);
        co_return;
    }
    engine::Log::Info(std::string("[ShowInterstitialAdCmd] FINISH show interstitial ad - result = ") +
                      (wasShown ? "True" : "False"));
    if (!wasShown) {
        Completed(adCompleted);
        co_return;
    }
    // The main menu offers the bundle only to a player who has seen one.
    StoredSettingsService::SetInt(AdsConstants::HasShownInterstitialAdEverKey, 1);
    if (!GetNoAdsBundlePopupAvailableQry::Execute(true)) {
        Completed(adCompleted);
        co_return;
    }
    // The game takes the screen back first; the caller goes on once the
    // offer is over.
    Completed(nullptr);
    OpenNoAdsBundlePopupOfferCmd::Execute(false, std::move(adCompleted));
}

void ShowInterstitialAdCmd::Completed(const std::function<void()>& adCompleted) {
    ResetAudioSettingsCmd::Execute();
    ReturnedFromAdCmd::Execute();
    if (adCompleted) adCompleted();
}

}  // namespace lexiburst
