/*
 * Drives interstitials, rewarded videos and one banner through the MAX SDK. Init subscribes to the
 * SDK's callbacks before it starts the SDK, and its task ends when the SDK reports itself
 * initialised. Requests and shows then go into the SDK, and its answers come back through the
 * On... handlers, which turn them into the provider's own events. Each full-screen format keeps
 * one pending completion, run when its ad is hidden or fails to display. Amazon bidding runs
 * alongside for interstitials and banners, but not for rewarded videos.
 */
#include "sdk/ads/providers/max/max_ad_provider.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

constexpr const char* Tag = "[BFNSDK][Ads][MAX] ";
constexpr double BannerCpmFloorTolerance = 0.0001;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A missing id prints as "null", the same text that the converted records carry.
std::string Quoted(const std::optional<std::string>& adUnitId) { return "\"" + adUnitId.value_or("null") + "\""; }

// The result goes to the SDK as a parameter as well as to the log, so its form matters: ids a and
// b give "a,b", without a space.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// Nothing a handler or a listener throws goes back into the SDK.
template <typename Body>
void Guard(const char* handler, Body&& body) {
    try {
        body();
    } catch (...) {
        // The failure ends here and the handler goes on after Guard, so a throwing listener can't
        // keep a show's completion from running.
        engine::Log::Exception(std::current_exception(), std::string(Tag) + handler + " failed");
    }
}

// An event nobody listens to is skipped, its record not even made.
template <typename Event, typename Make>
void RaiseIfHeard(const Event& event, Make&& make) {
    if (event.HasHandlers()) event.Raise(make());
}

}  // namespace

// Inside these initialisers sdk and amazonSdk mean the parameters, not the members of the same
// name. A null argument therefore selects the shared instance.
MAXAdProvider::MAXAdProvider(std::shared_ptr<IMaxSdk> sdk, std::shared_ptr<IAmazonSdk> amazonSdk)
    : sdk(sdk ? std::move(sdk) : MaxSdk::Instance()),
      amazonSdk(amazonSdk ? std::move(amazonSdk) : AmazonSdk::Instance()) {}

MAXAdProvider::~MAXAdProvider() = default;

engine::Task<> MAXAdProvider::Init(AdManager& manager) { return InitAsync(manager); }

// The coroutine keeps only a reference to the manager, so the manager must outlive the wait for
// the base Init.
engine::Task<> MAXAdProvider::InitAsync(AdManager& manager) {
    co_await AdProvider::Init(manager);
    Log::Info(std::string(Tag) + "Init");
    // Added before InitializeSdk, since an event raised with no handler would be lost and the wait
    // at the end would not finish. The handlers capture a bare this, so none may stay subscribed
    // once the provider is gone; sdkSubscriptions collects them all.
    sdkSubscriptions += sdk->Callbacks().OnSdkInitializedEvent.Add([this] {
        // Set before the task's result, so that code resumed after Init already finds the provider
        // initialised.
        SetInitialized(true);
        initTCS.TrySetResult(true);
    });
    // Given to the SDK before InitializeSdk, like the user id and the mute setting below, so that
    // the SDK starts with them in place.
    DisableSequentialLoadingForAdUnits();
    SubscribeAdCallbacks();
    // Until this line has run amazon is null, which is why the request and banner paths test it.
    amazon = std::make_unique<MAXAmazonHelper>(manager, sdk, amazonSdk);
    const bool debugLogs = manager.DebugLogsEnabled();
    amazon->Init(debugLogs);
    // Without a proxy the SDK is told that there is no user id.
    sdk->SetUserId(proxy ? proxy->GameServerExternalId() : std::nullopt);
    if (debugLogs) sdk->SetVerboseLogging(true);
    sdk->SetMuted(true);
    sdk->InitializeSdk(AdUnitsToInit());
    // Completed by the initialised handler above, not by the return of InitializeSdk.
    co_await initTCS.GetTask();
}

// Passes each SDK event on to a member handler. It must run once per provider: a second run would
// subscribe the handlers again and double every event.
void MAXAdProvider::SubscribeAdCallbacks() {
    using AdUnitId = const std::optional<std::string>&;
    using Info = const std::optional<MaxSdkAdInfo>&;
    using Error = const MaxSdkErrorInfo&;
    MaxSdkCallbacks& callbacks = sdk->Callbacks();
    auto& interstitial = callbacks.Interstitial;
    sdkSubscriptions += interstitial.OnAdLoadedEvent.Add([this](AdUnitId id, Info info) { OnInterstitialLoadedEvent(id, info); });
    sdkSubscriptions += interstitial.OnAdLoadFailedEvent.Add(
        [this](AdUnitId id, Error error) { OnInterstitialLoadFailedEvent(id, error); });
    sdkSubscriptions += interstitial.OnAdDisplayFailedEvent.Add(
        [this](AdUnitId id, Error error, Info info) { OnInterstitialAdFailedToDisplayEvent(id, error, info); });
    // Revenue paid stands for "shown" here, so InterstitialAdShown carries the impression's
    // revenue and is not raised before the SDK reports it.
    sdkSubscriptions += interstitial.OnAdRevenuePaidEvent.Add(
        [this](AdUnitId id, Info info) { OnInterstitialDisplayedEvent(id, info); });
    sdkSubscriptions += interstitial.OnAdClickedEvent.Add([this](AdUnitId id, Info info) { OnInterstitialClickedEvent(id, info); });
    sdkSubscriptions += interstitial.OnAdHiddenEvent.Add([this](AdUnitId id, Info info) { OnInterstitialHiddenEvent(id, info); });
    auto& rewarded = callbacks.Rewarded;
    sdkSubscriptions += rewarded.OnAdLoadedEvent.Add([this](AdUnitId id, Info info) { OnRewardedAdLoadedEvent(id, info); });
    sdkSubscriptions += rewarded.OnAdLoadFailedEvent.Add(
        [this](AdUnitId id, Error error) { OnRewardedAdLoadFailedEvent(id, error); });
    sdkSubscriptions += rewarded.OnAdDisplayFailedEvent.Add(
        [this](AdUnitId id, Error error, Info info) { OnRewardedAdFailedToDisplayEvent(id, error, info); });
    // As with interstitials, the paid event counts as the display.
    sdkSubscriptions += rewarded.OnAdRevenuePaidEvent.Add([this](AdUnitId id, Info info) { OnRewardedAdDisplayedEvent(id, info); });
    sdkSubscriptions += rewarded.OnAdClickedEvent.Add([this](AdUnitId id, Info info) { OnRewardedAdClickedEvent(id, info); });
    sdkSubscriptions += rewarded.OnAdReceivedRewardEvent.Add(
        [this](AdUnitId id, const MaxSdkReward& reward, Info info) { OnRewardedAdReceivedRewardEvent(id, reward, info); });
    sdkSubscriptions += rewarded.OnAdHiddenEvent.Add([this](AdUnitId id, Info info) { OnRewardedAdHiddenEvent(id, info); });
    // A banner show has no completion to run, so no event for its end is subscribed.
    auto& banner = callbacks.Banner;
    sdkSubscriptions += banner.OnAdLoadedEvent.Add([this](AdUnitId id, Info info) { OnBannerAdLoadedEvent(id, info); });
    sdkSubscriptions += banner.OnAdLoadFailedEvent.Add([this](AdUnitId id, Error error) { OnBannerAdLoadFailedEvent(id, error); });
    sdkSubscriptions += banner.OnAdClickedEvent.Add([this](AdUnitId id, Info info) { OnBannerAdClickedEvent(id, info); });
}

// Collects the interstitial and rewarded units mediated by this provider; the banner is configured
// apart from them. The pointers lead into the config's own entries and don't keep it alive, so use
// them while the config is held and don't store them. A unit listed in two slots appears twice.
std::vector<const AdUnitData*> MAXAdProvider::MaxAdUnits() const {
    std::vector<const AdUnitData*> units;
    const std::shared_ptr<bfn::AdsConfig> config = AdsConfig();
    if (!config) return units;
    // Pointers let the loop read the config in place. Copies in this list would die with the loop
    // and leave the collected addresses dangling.
    for (const std::optional<AdSlotsConfig>* slots : {&config->InterstitialAdSlots, &config->RewardedAdSlots}) {
        if (!*slots) continue;
        for (const auto& [name, layout] : (*slots)->AdSlots)
            for (const AdUnitDataExtended& entry : layout.AdUnits)
                if (entry.AdUnit.Mediation == ProviderName) units.push_back(&entry.AdUnit);
    }
    return units;
}

std::optional<std::string> MAXAdProvider::BannerID() const {
    const std::shared_ptr<bfn::AdsConfig> config = AdsConfig();
    if (!config || !config->MAXSettings) return std::nullopt;
    return config->MAXSettings->AndroidBannerId;
}

// None and an empty list are different answers: none means that selective init is off, while a
// list, even an empty one, means that it is on.
std::optional<std::vector<std::string>> MAXAdProvider::AdUnitsToInit() const {
    const std::shared_ptr<bfn::AdsConfig> config = AdsConfig();
    if (!config || !config->MAXSettings || !config->MAXSettings->SelectiveInit) {
        Log::Info(std::string(Tag) + "Selective init disabled");
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const AdUnitData* unit : MaxAdUnits()) ids.push_back(unit->AdUnitId());
    if (const std::optional<std::string> bannerId = BannerID()) ids.push_back(*bannerId);
    // Units without an id are dropped, so "a", "" and "b" leave [a,b]. Duplicates stay in.
    std::erase_if(ids, [](const std::string& id) { return id.empty(); });
    Log::Info(std::string(Tag) + "Selective init adunits: [" + Joined(ids) + "]");
    return ids;
}

void MAXAdProvider::DisableSequentialLoadingForAdUnits() {
    std::vector<std::string> ids;
    // A unit counts as enabled unless its custom data turns the flag off, so only explicit
    // opt-outs are collected.
    for (const AdUnitData* unit : MaxAdUnits())
        if (!unit->GetCustomData<bool>(SequentialLoadingEnabledKey, true)) ids.push_back(unit->AdUnitId());
    const std::string joined = Joined(ids);
    // With nothing to disable, the parameter is left unset rather than set to an empty text.
    if (!ids.empty()) sdk->SetExtraParameter(DisableB2BAdUnitIdsKey, joined);
    Log::Info(std::string(Tag) + "Disabled sequential loading for adunits: [" + joined + "]");
}

void MAXAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                        std::shared_ptr<IAdUnitSettings> settings) {
    // Interstitials retry by default, both without settings and without the key.
    const bool retry = settings ? settings->Get<bool>(RetryEnabledKey, true) : true;
    Log::Info(std::string(Tag) + "Request interstitial \"" + adUnitId + "\" cpm: " + engine::FormatInvariant(cpmFloor) +
              " autoretry: " + TrueFalse(retry));
    // A negative floor means no floor and sends no parameter, while 0 is sent. Both parameters go
    // in before the load they are meant for.
    if (cpmFloor >= 0.0f) sdk->SetInterstitialExtraParameter(adUnitId, MaxCpmFloorKey, engine::FormatInvariant(cpmFloor));
    // The SDK's switch disables retries, so the value is inverted: retry true sends "false".
    sdk->SetInterstitialExtraParameter(adUnitId, MaxDisableAutoRetriesKey, retry ? "false" : "true");
    sdk->LoadInterstitial(adUnitId);
    if (amazon) amazon->LoadInterstitial(adUnitId);
}

void MAXAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                                         std::shared_ptr<IAdUnitSettings> settings) {
    // The default is the opposite of the interstitial one: rewarded videos don't retry unless the
    // settings ask for it.
    const bool retry = settings ? settings->Get<bool>(RetryEnabledKey, false) : false;
    Log::Info(std::string(Tag) + "Request rewarded video \"" + adUnitId + "\" cpm: " +
              engine::FormatInvariant(cpmFloor) + " autoretry: " + TrueFalse(retry));
    if (cpmFloor >= 0.0f) sdk->SetRewardedAdExtraParameter(adUnitId, MaxCpmFloorKey, engine::FormatInvariant(cpmFloor));
    // Inverted as for interstitials, so the default here sends "true".
    sdk->SetRewardedAdExtraParameter(adUnitId, MaxDisableAutoRetriesKey, retry ? "false" : "true");
    sdk->LoadRewardedAd(adUnitId);
}

// An ad has expired when the unit still says loaded but the SDK no longer has it ready. A unit
// that isn't loaded is left alone, so one still loading is never reported as expired.
void MAXAdProvider::CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& adUnit) {
    if (!adUnit.IsLoaded() || sdk->IsInterstitialReady(adUnitId)) return;
    // Cleared before the event, so that listeners see the unit as not loaded and a second check
    // doesn't raise the event again.
    adUnit.SetIsLoaded(false);
    InterstitialAdExpired.Raise(adUnitId);
}

// Follows the interstitial rule, with the SDK's rewarded readiness and the rewarded event.
void MAXAdProvider::CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& adUnit) {
    if (!adUnit.IsLoaded() || sdk->IsRewardedAdReady(adUnitId)) return;
    adUnit.SetIsLoaded(false);
    RewardedAdExpired.Raise(adUnitId);
}

// One show is tracked at a time: a call made before the previous show has ended replaces that
// show's completion.
void MAXAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    Log::Info(std::string(Tag) + "Show interstitial \"" + adUnitId + "\"");
    // Stored before the SDK is called, so that even an answer raised from inside the call would
    // find it. An empty callback still leaves a completion, which then does nothing.
    interstitialCallback = [callback = std::move(callback)] {
        if (callback) callback();
    };
    sdk->ShowInterstitial(adUnitId);
}

void MAXAdProvider::ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) {
    Log::Info(std::string(Tag) + "Show rewarded video \"" + adUnitId + "\"");
    // Cleared for each show, so that a reward from an earlier video can't count for this one.
    rewardedVideoResult = false;
    rewardedVideoCallback = [this, callback = std::move(callback)] {
        // Read when the completion runs, not when it is made: a reward before the close gives
        // true, a close without one gives false.
        if (callback) callback(rewardedVideoResult);
    };
    sdk->ShowRewardedAd(adUnitId);
}

// The completion is taken out before it runs: a show started from the
// caller's callback sets its own, which must not be cleared afterwards.
void MAXAdProvider::RunInterstitialCallback() {
    if (!interstitialCallback) return;
    const std::function<void()> completion = std::exchange(interstitialCallback, nullptr);
    Guard("Interstitial show callback", completion);
}

// Works like its interstitial counterpart. A second end event for the same show finds no
// completion and returns, so the caller hears of each show at most once.
void MAXAdProvider::RunRewardedVideoCallback() {
    if (!rewardedVideoCallback) return;
    const std::function<void()> completion = std::exchange(rewardedVideoCallback, nullptr);
    Guard("Rewarded video show callback", completion);
}

// Creates the banner on the first show and reuses it later. A new position, ad unit or cpm floor
// makes the old banner go and a new one take its place.
void MAXAdProvider::ShowBanner(BannerPosition bannerPosition, float cpmFloor) {
    const std::optional<std::string> bannerId = BannerID();
    // A show before initialisation is dropped, not queued, so the caller has to ask again.
    if (!Initialized() || !bannerId || bannerId->empty()) return;
    bool recreate = !bannerCreated || bannerPosition != bannerCreatedForPosition || currentBannerAdUnit != bannerId;
    // Small changes of the floor keep the banner: 1.0 to 1.00005 differs by about 0.00005 and is
    // ignored, while 1.0 to 1.01 exceeds the tolerance and recreates it.
    if (std::abs(static_cast<double>(bannerCachedCpmFloor) - static_cast<double>(cpmFloor)) > BannerCpmFloorTolerance)
        recreate = true;
    if (recreate) {
        // Needs the old id, so it must come before currentBannerAdUnit takes the new one.
        if (bannerCreated && currentBannerAdUnit) sdk->DestroyBanner(*currentBannerAdUnit);
        currentBannerAdUnit = bannerId;
        bannerCachedCpmFloor = cpmFloor;
        // Set ahead of CreateBanner, so that the floor is known when the banner is made.
        if (cpmFloor >= 0.0f) sdk->SetBannerExtraParameter(*bannerId, MaxCpmFloorKey, engine::FormatInvariant(cpmFloor));
        sdk->CreateBanner(*bannerId, bannerPosition == BannerPosition::Top ? MaxBannerPosition::TopCenter
                                                                           : MaxBannerPosition::BottomCenter);
        if (amazon) amazon->CreateBanner(*bannerId, GetBannerType());
        // Kept for the comparison at the next show.
        bannerCreatedForPosition = bannerPosition;
        bannerCreated = true;
    }
    // The id is set on both paths: an unset currentBannerAdUnit differs from bannerId and forces
    // the branch above.
    sdk->ShowBanner(*currentBannerAdUnit);
}

// The banner and its remembered settings stay, so a ShowBanner with the same arguments brings it
// back without creating it again. It goes by the id the banner was created with, not by the one
// now in the config.
void MAXAdProvider::HideBanner() {
    if (!Initialized() || !currentBannerAdUnit || currentBannerAdUnit->empty()) return;
    sdk->HideBanner(*currentBannerAdUnit);
}

// Asked anew for each banner, to tell the Amazon helper which size to bid for.
BannerType MAXAdProvider::GetBannerType() const { return sdk->IsTablet() ? BannerType::BigBanner : BannerType::Banner; }

void MAXAdProvider::ShowMediationDebugger() { sdk->ShowMediationDebugger(); }

// Listeners get a filled record in every case: missing texts become "null", and a missing ad
// record gives a revenue of 0. A revenue of 0 can therefore also mean that nothing is known about
// it.
AdInfo MAXAdProvider::ConvertAdInfo(const std::optional<std::string>& adUnitId,
                                    const std::optional<MaxSdkAdInfo>& maxAdInfo) {
    AdInfo info;
    info.AdUnitId = adUnitId.value_or("null");
    info.CreativeId = maxAdInfo ? maxAdInfo->CreativeIdentifier.value_or("null") : "null";
    info.NetworkName = maxAdInfo ? maxAdInfo->NetworkName.value_or("null") : "null";
    info.Revenue = maxAdInfo ? maxAdInfo->Revenue : 0.0;
    return info;
}

ErrorInfo MAXAdProvider::ConvertErrorInfo(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& errorInfo) {
    ErrorInfo error;
    error.AdUnit = adUnitId.value_or("null");
    // The record carries the code's number, while the log lines of the handlers use its name.
    error.Message = "code: " + std::to_string(static_cast<int>(errorInfo.Code));
    return error;
}

void MAXAdProvider::OnInterstitialLoadedEvent(const std::optional<std::string>& adUnitId,
                                              const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnInterstitialLoadedEvent", [&] {
        Log::Info(std::string(Tag) + "Loaded interstitial " + Quoted(adUnitId));
        RaiseIfHeard(InterstitialAdLoaded, [&] { return ConvertAdInfo(adUnitId, info); });
    });
}

void MAXAdProvider::OnInterstitialLoadFailedEvent(const std::optional<std::string>& adUnitId,
                                                  const MaxSdkErrorInfo& error) {
    // The completion isn't touched here: a failed load belongs to no show, and one may be pending
    // for another ad.
    Guard("OnInterstitialLoadFailedEvent", [&] {
        Log::Info(std::string(Tag) + "Failed to load interstitial " + Quoted(adUnitId) + ". Error code " +
                  MaxErrorCodeName(error.Code));
        RaiseIfHeard(InterstitialAdFailedToLoad, [&] { return ConvertErrorInfo(adUnitId, error); });
    });
}

void MAXAdProvider::OnInterstitialAdFailedToDisplayEvent(const std::optional<std::string>& adUnitId,
                                                         const MaxSdkErrorInfo& error,
                                                         const std::optional<MaxSdkAdInfo>& /*info*/) {
    Guard("OnInterstitialAdFailedToDisplayEvent", [&] {
        Log::Info(std::string(Tag) + "Failed to display interstitial " + Quoted(adUnitId) + ". Error code " +
                  MaxErrorCodeName(error.Code));
        RaiseIfHeard(InterstitialAdFailedToDisplay, [&] { return ConvertErrorInfo(adUnitId, error); });
    });
    // Stands after Guard, not inside it, so the show still ends when a listener throws, and the
    // listeners hear of the failure before the caller does.
    RunInterstitialCallback();
}

// Leaves the completion alone, since the ad is still open and the show ends with the hidden event.
void MAXAdProvider::OnInterstitialDisplayedEvent(const std::optional<std::string>& adUnitId,
                                                 const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnInterstitialDisplayedEvent", [&] { RaiseIfHeard(InterstitialAdShown, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

void MAXAdProvider::OnInterstitialClickedEvent(const std::optional<std::string>& adUnitId,
                                               const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnInterstitialClickedEvent", [&] { RaiseIfHeard(InterstitialAdClicked, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

void MAXAdProvider::OnInterstitialHiddenEvent(const std::optional<std::string>& adUnitId,
                                              const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnInterstitialHiddenEvent", [&] { RaiseIfHeard(InterstitialAdHidden, [&] { return ConvertAdInfo(adUnitId, info); }); });
    // The usual end of a show, run after the listeners have been told.
    RunInterstitialCallback();
}

void MAXAdProvider::OnRewardedAdLoadedEvent(const std::optional<std::string>& adUnitId,
                                            const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnRewardedAdLoadedEvent", [&] {
        Log::Info(std::string(Tag) + "Loaded rewarded video " + Quoted(adUnitId));
        RaiseIfHeard(RewardedAdLoaded, [&] { return ConvertAdInfo(adUnitId, info); });
    });
}

void MAXAdProvider::OnRewardedAdLoadFailedEvent(const std::optional<std::string>& adUnitId,
                                                const MaxSdkErrorInfo& error) {
    Guard("OnRewardedAdLoadFailedEvent", [&] {
        Log::Info(std::string(Tag) + "Failed to load rewarded video " + Quoted(adUnitId) + ". Error code " +
                  MaxErrorCodeName(error.Code));
        RaiseIfHeard(RewardedAdFailedToLoad, [&] { return ConvertErrorInfo(adUnitId, error); });
    });
}

void MAXAdProvider::OnRewardedAdFailedToDisplayEvent(const std::optional<std::string>& adUnitId,
                                                     const MaxSdkErrorInfo& error,
                                                     const std::optional<MaxSdkAdInfo>& /*info*/) {
    Guard("OnRewardedAdFailedToDisplayEvent", [&] {
        Log::Info(std::string(Tag) + "Failed to display rewarded video " + Quoted(adUnitId) + ". Error code " +
                  MaxErrorCodeName(error.Code));
        RaiseIfHeard(RewardedAdFailedToDisplay, [&] { return ConvertErrorInfo(adUnitId, error); });
    });
    // Without a reward event since the show began the result is still false, so the caller learns
    // that nothing was earned.
    RunRewardedVideoCallback();
}

void MAXAdProvider::OnRewardedAdDisplayedEvent(const std::optional<std::string>& adUnitId,
                                               const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnRewardedAdDisplayedEvent", [&] { RaiseIfHeard(RewardedAdShown, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

void MAXAdProvider::OnRewardedAdClickedEvent(const std::optional<std::string>& adUnitId,
                                             const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnRewardedAdClickedEvent", [&] { RaiseIfHeard(RewardedAdClicked, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

void MAXAdProvider::OnRewardedAdReceivedRewardEvent(const std::optional<std::string>& /*adUnitId*/,
                                                    const MaxSdkReward& /*reward*/,
                                                    const std::optional<MaxSdkAdInfo>& /*info*/) {
    // Only noted here, whatever the reward's kind or amount. The caller is told when the video
    // closes, so the reward has to come before the hidden event to count.
    rewardedVideoResult = true;
}

void MAXAdProvider::OnRewardedAdHiddenEvent(const std::optional<std::string>& adUnitId,
                                            const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnRewardedAdHiddenEvent", [&] { RaiseIfHeard(RewardedAdHidden, [&] { return ConvertAdInfo(adUnitId, info); }); });
    // Hands over whatever OnRewardedAdReceivedRewardEvent has noted by now.
    RunRewardedVideoCallback();
}

void MAXAdProvider::OnBannerAdLoadedEvent(const std::optional<std::string>& adUnitId,
                                          const std::optional<MaxSdkAdInfo>& info) {
    // Not logged, unlike the loads of the full-screen formats.
    Guard("OnBannerAdLoadedEvent", [&] { RaiseIfHeard(BannerAdLoaded, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

// A banner that fails to load is left to the SDK's own refresh.
void MAXAdProvider::OnBannerAdLoadFailedEvent(const std::optional<std::string>& /*adUnitId*/,
                                              const MaxSdkErrorInfo& /*error*/) {}

// Like the other click handlers, raises an event and changes no state.
void MAXAdProvider::OnBannerAdClickedEvent(const std::optional<std::string>& adUnitId,
                                           const std::optional<MaxSdkAdInfo>& info) {
    Guard("OnBannerAdClickedEvent", [&] { RaiseIfHeard(BannerAdClicked, [&] { return ConvertAdInfo(adUnitId, info); }); });
}

}  // namespace bfn
