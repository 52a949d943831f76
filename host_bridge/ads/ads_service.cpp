/*
 * Forwards shows and banner calls to the ad manager and logs the results. Interstitials and
 * rewarded videos follow one path: yield, ask the manager, await its task, log, and return whether
 * the ad was shown.
 */
#include "host_bridge/ads/ads_service.h"

#include "engine/tasks/task_scheduler.h"

namespace lexiburst {

AdState AdsService::GetAdState(bool hasCachedAd) const {
    if (hasCachedAd) return AdState::Available;
    // Without a network state provider the state is Offline.
    return _networkStateProvider && _networkStateProvider->IsConnected() ? AdState::Loading : AdState::Offline;
}

// The placement is taken by value because the coroutine still needs it after it has been
// suspended.
engine::Task<bool> AdsService::ShowInterstitial(std::string placement) {
    co_await engine::Yield();
    bfn::AdShowResult show = _adManager->ShowInterstitial(placement);
    const bool result = co_await show.Task;
    LogInfo((result ? "Interstitial shown: " : "Interstitial not shown: ") + placement);
    co_return result;
}

engine::Task<bool> AdsService::ShowRewardedVideo(std::string placement) {
    co_await engine::Yield();
    bfn::AdShowResult show = _adManager->ShowRewardedVideo(placement);
    const bool result = co_await show.Task;
    LogInfo((result ? "Rewarded video shown: " : "Rewarded video not shown: ") + placement);
    co_return result;
}

void AdsService::ShowBanners() {
    if (IsShowingBanners) return;
    _adManager->ShowBanner();
    // Set after the call, so a ShowBanner that throws leaves the flag false.
    IsShowingBanners = true;
    LogInfo("Banners shown");
}

void AdsService::HideBanners() {
    if (!IsShowingBanners) return;
    _adManager->HideBanner();
    IsShowingBanners = false;
    LogInfo("Banners hidden");
}

void AdsService::LogInfo(const std::string& line) const {
    if (!_logger) return;
    if (const bfn::ILogHandler* handler = _logger->Info()) handler->Log(line);
}

}  // namespace lexiburst
