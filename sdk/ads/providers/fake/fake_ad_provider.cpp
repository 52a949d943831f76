/*
 * Takes one interstitial and one rewarded ad through the events of a real network, with a panel in
 * place of the ad. Init makes one unit per kind, and the unit's loaded state decides whether a
 * load raises its event or is just logged. A show opens the panel and keeps the caller's callback;
 * closing the panel raises the hidden event, runs the callback and asks for the next ad. Expiry
 * ends in the same request, a second later. Requests obey the stored AutoLoad switch, while the
 * load methods ignore it.
 */
#include "sdk/ads/providers/fake/fake_ad_provider.h"

#include <optional>
#include <utility>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/core/units/interstitial_ad_unit.h"
#include "sdk/ads/providers/fake/brightfen_ads_fake_screen.h"
#include "sdk/ads/providers/fake/fake_ad_screen.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

void LogInfo(const std::string& message) {
    // The logger may have no handler for a level; the message is then dropped.
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

void LogError(const std::string& message) {
    if (const ILogHandler* error = Log::Logger()->Error()) error->Log(message);
}

// The lists are empty until Init fills them, so callers must expect null.
std::shared_ptr<IAdUnit> OnlyUnit(const AdUnitList& units) { return units.empty() ? nullptr : units.front(); }

}  // namespace

FakeAdProvider::~FakeAdProvider() = default;

bool FakeAdProvider::IsAllowed() const { return proxy && proxy->DebugMode(); }

// With nothing stored the default decides; any stored value other than 1 reads as off.
bool FakeAdProvider::IsEnabled() { return engine::StoredSettings::GetInt(EnabledPrefsKey, EnabledByDefault ? 1 : 0) == 1; }

void FakeAdProvider::SetIsEnabled(bool enabled) { engine::StoredSettings::SetInt(EnabledPrefsKey, enabled ? 1 : 0); }

bool FakeAdProvider::AutoLoad() { return engine::StoredSettings::GetInt(AutoLoadPrefsKey, 1) == 1; }

void FakeAdProvider::SetAutoLoad(bool autoLoad) {
    engine::StoredSettings::SetInt(AutoLoadPrefsKey, autoLoad ? 1 : 0);
    // Switching off leaves an ad that is already loaded as it is. Switching on before Init stores
    // the value and loads nothing, as there are no units yet.
    if (!autoLoad) return;
    LoadInterstitial();
    LoadRewardedVideo();
}

AdInfo FakeAdProvider::CreateAdInfo(const std::string& adUnitId, const std::string& creativeId) {
    AdInfo info;
    info.AdUnitId = adUnitId;
    info.CreativeId = creativeId;
    info.NetworkName = ProviderName;
    info.Revenue = 0.0;
    return info;
}

std::shared_ptr<IAdUnit> FakeAdProvider::InterstitialUnit() const { return OnlyUnit(*interstitials); }
std::shared_ptr<IAdUnit> FakeAdProvider::RewardedVideoUnit() const { return OnlyUnit(*rewardedVideos); }

std::shared_ptr<IAdUnit> FakeAdProvider::MakeUnit(bool rewarded) {
    const std::string adUnitId = rewarded ? FakeRewardedAdUnit : FakeInterstitialAdUnit;
    // The lambda keeps its own copy of the id, since the settings outlive this call.
    auto settings = std::make_shared<AdUnitSettings>([adUnitId] { return adUnitId; });
    std::shared_ptr<FullScreenAdUnit> unit;
    if (rewarded)
        unit = std::make_shared<RewardedVideoAdUnit>(*this, adManager->GetAnalyticsHelper(), adManager->Stats(),
                                                     "default", std::move(settings));
    else
        unit = std::make_shared<bfn::InterstitialAdUnit>(*this, adManager->GetAnalyticsHelper(), adManager->Stats(),
                                                         "default", std::move(settings));
    auto requestSlotId = std::make_shared<AdStats::RequestSlotId>();
    requestSlotId->Generate();
    unit->SetRequestSlotId(std::move(requestSlotId));
    // With AutoLoad on the unit starts out loaded without a loaded event. With it off the unit
    // still gets its ad info below, but counts as not loaded.
    unit->SetIsLoaded(AutoLoad());
    unit->SetAdInfo(CreateAdInfo(adUnitId, rewarded ? FakeRewardedCreative : FakeInterstitialCreative));
    return unit;
}

engine::Task<> FakeAdProvider::Init(AdManager& manager) {
    // Comes first because MakeUnit goes through adManager, which nothing in this class sets
    // itself. The task is handed back at the end and not awaited here.
    engine::Task<> base = AdProvider::Init(manager);
    // Replaces the content of the list instead of adding to it, which keeps the list at one unit.
    // The layout made below is given the same shared list.
    interstitials->assign({MakeUnit(false)});
    rewardedVideos->assign({MakeUnit(true)});
    interstitialAdSlot = std::make_shared<ProxyAdSlotLayout>(interstitials);
    rewardedVideoAdSlot = std::make_shared<ProxyAdSlotLayout>(rewardedVideos);
    // The show methods are not given a placement, so it is picked up from the manager's
    // announcement and passed to the panel when the show starts.
    interstitialWillBeShown = manager.InterstitialWillBeShown.Add(
        [this](const AdWillBeShownEventArgs& args) { currentInterstitialPlacement = args.Placement; });
    rewardedVideoWillBeShown = manager.RewardedVideoWillBeShown.Add(
        [this](const AdWillBeShownEventArgs& args) { currentRewardedPlacement = args.Placement; });
    SetInitialized(true);
    return base;
}

void FakeAdProvider::RequestInterstitial(const std::string& /*adUnitId*/, float /*cpmFloor*/,
                                         std::shared_ptr<IAdUnitSettings> /*settings*/) {
    // With AutoLoad off a request ends here without any event, and the ad stays unloaded until
    // LoadInterstitial is called directly.
    if (AutoLoad()) LoadInterstitial();
}

void FakeAdProvider::RequestRewardedVideo(const std::string& /*adUnitId*/, float /*cpmFloor*/,
                                          std::shared_ptr<IAdUnitSettings> /*settings*/) {
    if (AutoLoad()) LoadRewardedVideo();
}

// Does not touch the unit's loaded state itself; it raises the loaded event and leaves the rest to
// the listeners.
void FakeAdProvider::LoadInterstitial() {
    const std::shared_ptr<IAdUnit> unit = InterstitialUnit();
    if (!unit) return;
    if (unit->IsLoaded()) {
        LogInfo("[BFNSDK][Ads][Fake] Interstitial adunit is already loaded");
        return;
    }
    // A fresh fake ad: the unit forgets its ad when one is closed or expires.
    InterstitialAdLoaded.Raise(CreateAdInfo(FakeInterstitialAdUnit, FakeInterstitialCreative));
}

void FakeAdProvider::LoadRewardedVideo() {
    const std::shared_ptr<IAdUnit> unit = RewardedVideoUnit();
    if (!unit) return;
    if (unit->IsLoaded()) {
        LogInfo("[BFNSDK][Ads][Fake] Rewarded video adunit is already loaded");
        return;
    }
    RewardedAdLoaded.Raise(CreateAdInfo(FakeRewardedAdUnit, FakeRewardedCreative));
}

FakeAdScreen* FakeAdProvider::CreateScreen() {
    FakeAdScreen* screen = nullptr;
    if (const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find(BrightfenAdsFakeScreen::TemplateName)) {
        engine::SceneObject* object = engine::Instantiate(*prefab);
        screen = object->GetComponentInChildren<FakeAdScreen>(true);
        // A template without a FakeAdScreen has already put its object in the scene, so it is
        // removed again. This case and a missing template both end in the same log entry and a
        // null result.
        if (!screen) engine::Destroy(object);
    }
    if (!screen) LogError(FailedToShowMessage);
    return screen;
}

void FakeAdProvider::ShowInterstitial(const std::string& /*adUnitId*/, ShowCallback callback) {
    // The screen first: without it the show ends at once, as a display
    // failure, and no impression is reported for an ad nobody saw.
    FakeAdScreen* screen = CreateScreen();
    if (!screen) {
        InterstitialAdFailedToDisplay.Raise(ErrorInfo{FakeInterstitialAdUnit, std::nullopt, FailedToShowMessage});
        if (callback) callback();
        return;
    }
    InterstitialAdShown.Raise(CreateAdInfo(FakeInterstitialAdUnit, FakeInterstitialCreative));
    // Stored before the panel is set up, because the close handler given to it takes the callback
    // from this field.
    interstitialCallback = std::move(callback);
    screen->SetupForInterstitial(
        currentInterstitialPlacement,
        [this] { InterstitialAdClicked.Raise(CreateAdInfo(FakeInterstitialAdUnit, FakeInterstitialCreative)); },
        [this] { CloseInterstitial(); });
}

void FakeAdProvider::ShowRewardedVideo(const std::string& /*adUnitId*/, RewardedShowCallback callback) {
    FakeAdScreen* screen = CreateScreen();
    if (!screen) {
        RewardedAdFailedToDisplay.Raise(ErrorInfo{FakeRewardedAdUnit, std::nullopt, FailedToShowMessage});
        // A panel that could not be opened earns no reward, so the caller gets false; the rewarded
        // callback is not kept in that case.
        if (callback) callback(false);
        return;
    }
    RewardedAdShown.Raise(CreateAdInfo(FakeRewardedAdUnit, FakeRewardedCreative));
    rewardedCallback = std::move(callback);
    screen->SetupForRewardedVideo(
        currentRewardedPlacement,
        [this] { RewardedAdClicked.Raise(CreateAdInfo(FakeRewardedAdUnit, FakeRewardedCreative)); },
        [this](bool rewarded) { CloseRewardedVideo(rewarded); });
}

void FakeAdProvider::CloseInterstitial() {
    // Raised before the new request below: the unit forgets its ad on closing, and a unit still
    // marked as loaded would turn that request into a mere log entry.
    InterstitialAdHidden.Raise(CreateAdInfo(FakeInterstitialAdUnit, FakeInterstitialCreative));
    // Taken first: the callback may start the next show.
    ShowCallback callback = std::move(interstitialCallback);
    // A moved-from callable is not guaranteed to be empty. It is cleared before the call, since
    // clearing it afterwards would wipe the callback of a show started from inside.
    interstitialCallback = nullptr;
    if (callback) callback();
    RequestInterstitial(FakeInterstitialAdUnit, 0.0f, nullptr);
}

void FakeAdProvider::CloseRewardedVideo(bool rewarded) {
    RewardedAdHidden.Raise(CreateAdInfo(FakeRewardedAdUnit, FakeRewardedCreative));
    RewardedShowCallback callback = std::move(rewardedCallback);
    rewardedCallback = nullptr;
    // Passes on what the panel reported, so the caller learns here whether the reward was earned.
    if (callback) callback(rewarded);
    RequestRewardedVideo(FakeRewardedAdUnit, 0.0f, nullptr);
}

void FakeAdProvider::CheckIfAdsExpired() {
    // The flag is tested together with the loaded state and cleared inside the branch, so a flag
    // set too early survives until a check finds the ad loaded. The two kinds are independent, and
    // one call can expire both.
    if (const std::shared_ptr<IAdUnit> unit = InterstitialUnit(); IsInterstitialExpired && unit && unit->IsLoaded()) {
        // Done before the event and the later request, because LoadInterstitial refuses a unit
        // that still counts as loaded.
        unit->SetIsLoaded(false);
        LogInfo("[BFNSDK][Ads][Fake] Interstitial adunit \"fake_interstitial_adunit\" has expired");
        InterstitialAdExpired.Raise(FakeInterstitialAdUnit);
        IsInterstitialExpired = false;
        // Runs on the manager's routine host, so this check returns at once and the reload follows
        // by itself.
        adManager->RoutineHost().StartCoroutine(RequestInterstitialLater());
    }
    if (const std::shared_ptr<IAdUnit> unit = RewardedVideoUnit(); IsRewardedVideoExpired && unit && unit->IsLoaded()) {
        unit->SetIsLoaded(false);
        LogInfo("[BFNSDK][Ads][Fake] Rewarded Video adunit \"fake_rewarded_adunit\" has expired");
        RewardedAdExpired.Raise(FakeRewardedAdUnit);
        IsRewardedVideoExpired = false;
        adManager->RoutineHost().StartCoroutine(RequestRewardedVideoLater());
    }
}

engine::Routine FakeAdProvider::RequestInterstitialLater() {
    co_await engine::WaitForSeconds{1.0};
    // AutoLoad is read now, not when the ad expired: switching it off during the second of waiting
    // cancels the reload.
    RequestInterstitial(FakeInterstitialAdUnit, 0.0f, nullptr);
}

engine::Routine FakeAdProvider::RequestRewardedVideoLater() {
    co_await engine::WaitForSeconds{1.0};
    // If the ad was loaded by hand during the wait, the unit already counts as loaded and this
    // request is just logged.
    RequestRewardedVideo(FakeRewardedAdUnit, 0.0f, nullptr);
}

}  // namespace bfn
