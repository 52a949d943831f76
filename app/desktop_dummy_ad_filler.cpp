/*
 * Answers the dummy ad provider's open requests with dummy ads, checking on each Update. A pass
 * does nothing unless debug mode and the debug ads flag are both on and the ad manager is
 * initialized.
 */
#include "app/desktop_dummy_ad_filler.h"

#include <optional>
#include <string>

#include "debug/state/debug_state.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"

namespace lexiburst {

namespace {

// Whether a unit of the dummy under that id waits for its answer.
bool WaitsForAnswer(const bfn::AdSlotLoaderList& loaders, const std::string& mediation, const std::string& id) {
    // Loaders may be null or have no layout yet; those are skipped. A match needs a unit that is
    // loading now, under both the given mediation name and the given id.
    for (const auto& loader : loaders) {
        if (!loader || !loader->AdSlotLayout()) continue;
        for (const auto& unit : loader->AdSlotLayout()->AdUnits())
            if (unit && unit->IsLoading() && unit->Mediation() == mediation && unit->AdUnitId() == id) return true;
    }
    return false;
}

}  // namespace

void DesktopDummyAdFiller::Update() { FillPendingRequests(); }

void DesktopDummyAdFiller::FillPendingRequests() {
    if (!IsDebugModeEnabledQry::Execute() || !DebugState::DebugAdsEnabled()) return;
    bfn::DummyAdProvider* dummy = bfn::DummyAdProvider::Instance();
    bfn::AdManager* manager = bfn::AdManager::Instance();
    if (!dummy || !manager || !manager->Initialized()) return;
    const std::string name = dummy->Name();
    // The provider's id alone is not enough: a unit must still be loading under it, so a
    // remembered id with no waiting unit triggers no load. Interstitials and rewarded videos are
    // checked independently, and one pass can answer both.
    if (const auto& id = dummy->RequestedInterstitialAdUnitId();
        id && WaitsForAnswer(manager->InterstitialAdSlotLoaders(), name, *id))
        dummy->DebugLoadInterstitial(std::nullopt);
    if (const auto& id = dummy->RequestedRewardedVideoAdUnitId();
        id && WaitsForAnswer(manager->RewardedVideoAdSlotLoaders(), name, *id))
        dummy->DebugLoadRewardedVideo(std::nullopt);
}

}  // namespace lexiburst
