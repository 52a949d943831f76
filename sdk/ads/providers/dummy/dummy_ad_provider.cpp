/*
 * Plays the part of an ad network on command. Requests store the unit id, a debug load keeps the
 * ad info under an id and raises the loaded event, and a show looks that info up again for its own
 * events. A show raises its events in one go, then waits, then calls back. The failure and click
 * flags are one-shot: the next show of their kind uses them up. Both kinds follow the same steps
 * on separate fields.
 */
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"

#include <cmath>
#include <utility>

#include "engine/tasks/task_scheduler.h"

namespace bfn {

namespace {

// Leaves AdUnitId unset; the debug loads fill it in for a given ad and a new one alike.
AdInfo NewDebugAdInfo(const char* creativeId) {
    AdInfo info;
    info.CreativeId = creativeId;
    info.NetworkName = DummyAdProvider::DebugNetworkName;
    return info;
}

}  // namespace

DummyAdProvider::~DummyAdProvider() {
    // With two providers, the one initialised first may die first. If A was initialised, then B,
    // destroying A must leave Instance() on B.
    if (_instance == this) _instance = nullptr;
}

engine::Task<> DummyAdProvider::Init(AdManager& manager) {
    // Set before the asynchronous part, so Instance() already answers while the 10 ms wait is
    // still running.
    _instance = this;
    return InitAsync(manager);
}

engine::Task<> DummyAdProvider::InitAsync(AdManager& manager) {
    co_await AdProvider::Init(manager);
    co_await engine::Delay(10);
    SetInitialized(true);
}

void DummyAdProvider::RequestInterstitial(const std::string& adUnitId, float /*cpmFloor*/,
                                          std::shared_ptr<IAdUnitSettings> /*settings*/) {
    // Raises nothing, so the requester stays waiting until a debug load or failure is triggered. A
    // second request replaces the id of the first.
    requestedInterstitialAdUnitId = adUnitId;
}

void DummyAdProvider::RequestRewardedVideo(const std::string& adUnitId, float /*cpmFloor*/,
                                           std::shared_ptr<IAdUnitSettings> /*settings*/) {
    requestedRewardedVideoAdUnitId = adUnitId;
}

AdInfo DummyAdProvider::ShownAdInfo(const std::map<std::string, AdInfo>& loaded, const std::string& adUnitId) {
    // The entry stays in the map after a show, so showing the same unit twice without a new load
    // reports the same ad twice.
    const auto it = loaded.find(adUnitId);
    return it != loaded.end() ? it->second : AdInfo::Empty(adUnitId);
}

engine::Task<> DummyAdProvider::WaitTestAdDuration() const {
    if (TestAdDuration.count() <= 0.0) co_return;
    // Rounded up so that a short positive duration still waits: 0.0004 s gives 1 ms instead of 0,
    // and 0.0025 s gives 3 ms.
    const int milliseconds = static_cast<int>(std::ceil(TestAdDuration.count() * 1000.0));
    co_await engine::Delay(milliseconds);
}

void DummyAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    SimulateInterstitialShow(adUnitId, std::move(callback)).Forget();
}

// The id and callback are taken by value because the coroutine outlives the call that started it;
// a reference could dangle after the wait.
engine::Task<> DummyAdProvider::SimulateInterstitialShow(std::string adUnitId, ShowCallback callback) {
    if (shouldFailToDisplayInterstitial) {
        InterstitialAdFailedToDisplay.Raise(ErrorInfo{InterstitialAdUnit, std::nullopt, FailureMessage});
        shouldFailToDisplayInterstitial = false;
    } else {
        const AdInfo info = ShownAdInfo(interstitialAdInfos, adUnitId);
        InterstitialAdShown.Raise(info);
        if (shouldInvokeInterstitialAdClicked) InterstitialAdClicked.Raise(info);
        InterstitialAdHidden.Raise(info);
    }
    // Cleared on both paths, so a click asked for before a show that fails to display does not
    // turn up in a later one.
    shouldInvokeInterstitialAdClicked = false;
    co_await WaitTestAdDuration();
    if (callback) callback();
}

void DummyAdProvider::ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) {
    SimulateRewardedShow(adUnitId, std::move(callback)).Forget();
}

engine::Task<> DummyAdProvider::SimulateRewardedShow(std::string adUnitId, RewardedShowCallback callback) {
    if (shouldFailToDisplayRewarded) {
        RewardedAdFailedToDisplay.Raise(ErrorInfo{RewardedVideoAdUnit, std::nullopt, FailureMessage});
        shouldFailToDisplayRewarded = false;
    } else {
        const AdInfo info = ShownAdInfo(rewardedVideoAdInfos, adUnitId);
        RewardedAdShown.Raise(info);
        if (shouldInvokeRewardedAdClicked) RewardedAdClicked.Raise(info);
        RewardedAdHidden.Raise(info);
    }
    shouldInvokeRewardedAdClicked = false;
    co_await WaitTestAdDuration();
    if (callback) callback(true);
}

void DummyAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& adUnit) {
    // The order matters: for a unit that is not loaded the erase is never reached and the mark
    // waits for a later check. The erase both tests and uses up the mark, so one debug call
    // expires one ad.
    if (!adUnit.IsLoaded() || expiredAdUnits.erase(adUnitId) == 0) return;
    adUnit.SetIsLoaded(false);
    InterstitialAdExpired.Raise(adUnitId);
}

void DummyAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& adUnit) {
    if (!adUnit.IsLoaded() || expiredAdUnits.erase(adUnitId) == 0) return;
    // Changed before the event, so its handlers already see the unit as not loaded.
    adUnit.SetIsLoaded(false);
    RewardedAdExpired.Raise(adUnitId);
}

void DummyAdProvider::ShowBanner(BannerPosition /*bannerPosition*/, float /*cpmFloor*/) {}
void DummyAdProvider::HideBanner() {}

void DummyAdProvider::DebugLoadInterstitial(std::optional<AdInfo> adInfo) {
    DebugLoadInterstitial(requestedInterstitialAdUnitId.value_or(InterstitialAdUnit), std::move(adInfo));
}

void DummyAdProvider::DebugLoadInterstitial(const std::string& adUnitId, std::optional<AdInfo> adInfo) {
    AdInfo info = adInfo ? std::move(*adInfo) : NewDebugAdInfo("interstitial_creative");
    info.AdUnitId = adUnitId;
    // Stored before the event is raised, so a handler that shows the ad straight away finds it.
    interstitialAdInfos[adUnitId] = info;
    InterstitialAdLoaded.Raise(info);
}

void DummyAdProvider::DebugFailToLoadInterstitial() {
    DebugFailToLoadInterstitial(requestedInterstitialAdUnitId.value_or(InterstitialAdUnit));
}

void DummyAdProvider::DebugFailToLoadInterstitial(const std::string& adUnitId) {
    // An ad stored earlier under this id stays in the map; a failure is just the event.
    InterstitialAdFailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, FailureMessage});
}

void DummyAdProvider::DebugLoadRewardedVideo(std::optional<AdInfo> adInfo) {
    DebugLoadRewardedVideo(requestedRewardedVideoAdUnitId.value_or(RewardedVideoAdUnit), std::move(adInfo));
}

void DummyAdProvider::DebugLoadRewardedVideo(const std::string& adUnitId, std::optional<AdInfo> adInfo) {
    AdInfo info = adInfo ? std::move(*adInfo) : NewDebugAdInfo("rewarded_creative");
    info.AdUnitId = adUnitId;
    rewardedVideoAdInfos[adUnitId] = info;
    RewardedAdLoaded.Raise(info);
}

void DummyAdProvider::DebugFailToLoadRewardedVideo() {
    DebugFailToLoadRewardedVideo(requestedRewardedVideoAdUnitId.value_or(RewardedVideoAdUnit));
}

void DummyAdProvider::DebugFailToLoadRewardedVideo(const std::string& adUnitId) {
    RewardedAdFailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, FailureMessage});
}

}  // namespace bfn
