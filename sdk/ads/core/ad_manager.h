#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/core/subscription.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/ad_blocker.h"
#include "sdk/ads/core/ad_data.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/core/ad_provider_factory.h"
#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/banner_controller.h"
#include "sdk/ads/core/coroutine_helper.h"
#include "sdk/ads/core/interstitial_controller.h"
#include "sdk/ads/core/request_throttler.h"
#include "sdk/ads/core/selection/ad_unit_selector.h"
#include "sdk/ads/core/units/placements.h"
#include "sdk/ads/core/slots/ad_slot_loader.h"
#include "sdk/ads/providers/signals/publisher_signals.h"

namespace bfn {

class FakeAdProvider;
class IProxy;

// The single entry point of the ads module: brings the main mediation
// provider (and the side providers) up, follows the ads configuration and
// handles banners. It reaches the host only through its proxy and lives for
// the whole run. Main thread only.
class AdManager : public IAdManager {
public:
    static constexpr const char* EnableDebugLogsKey = "BFN_AdManager_EnableDebugLogs";
    // The launch argument that switches the networks' verbose logging on.
    static constexpr const char* AdLogsArgument = "adlogs";

    // Throws std::invalid_argument without a proxy.
    explicit AdManager(std::shared_ptr<IProxy> proxy);
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The last manager made, and its proxy; none before (or once it is gone).
    static AdManager* Instance() { return _instance; }
    static const std::shared_ptr<IProxy>& StaticProxy() { return _staticProxy; }

    // Raised once when initialisation has finished, while Initialized still
    // reads false.
    engine::Event<> InitializeCompleted;
    // For the host; the manager's own flow never reads it.
    bool AutoInit = true;
    // The longest wait, in seconds of foreground time, for the first remote
    // configuration on the install's first start.
    int MediationInitMaxDelay = 20;

    // IAdManager.
    engine::Task<bool> Init() override;
    bool Initialized() const override { return initialized; }
    AdStats& Stats() override { return stats; }
    std::shared_ptr<bfn::AdsConfig> Config() const override { return adsConfigManager->Config(); }
    bool IsShowingAd() const override { return isShowingAd; }
    bool IsShowingBanner() const override { return isShowingBanner; }
    void RegisterCustomCounter(const std::string& key, CustomCounter accessFunc) override;
    void UnregisterCustomCounter(const std::string& key) override;
    void RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                               InterstitialRestriction restrictionFunc) override;
    void UnregisterCustomInterstitialRestriction(const std::string& analyticsKey) override;
    // Whether the interstitial selector's first unit is loaded; false
    // before initialisation.
    bool HasCachedInterstitial() const override;
    void RequestInterstitial() override;
    AdShowResult ShowInterstitial(const std::string& placement) override;
    std::shared_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& placement) override;
    bool HasCachedRewardedVideo() const override;
    void RequestRewardedVideo() override;
    AdShowResult ShowRewardedVideo(const std::string& placement) override;
    std::shared_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    BannerType GetBannerType() const override;
    // Opens one more debug screen, in debug mode only.
    void ShowDebugScreen() override;
    bool DebugLogsEnabled() const override;
    void SetDebugLogsEnabled(bool enabled) override;
    void ShowMediationDebugger() override;

    AdShowResult ShowInterstitial(const InterstitialPlacement& placement) { return ShowInterstitial(placement.Id); }
    // The override unit, when given, replaces the selected ones; the pacing
    // check still asks about the selected first unit.
    AdShowResult ShowInterstitial(const std::string& placement, const std::shared_ptr<IAdUnit>& overrideAdUnit);
    AdShowResult ShowRewardedVideo(const RewardedVideoPlacement& placement) { return ShowRewardedVideo(placement.Id); }
    AdShowResult ShowRewardedVideo(const std::string& placement, const std::shared_ptr<IAdUnit>& overrideAdUnit);
    // The show of a request made earlier: no other-ad check, no pacing.
    AdShowResult ShowInterstitialInternal(const std::shared_ptr<AdData>& adData);
    AdShowResult ShowRewardedVideoInternal(const std::shared_ptr<AdData>& adData);
    // Selection (with its log lines), then the expiry check, then the data.
    std::shared_ptr<AdData> CreateInterstitialAdData(const std::string& placement);
    std::shared_ptr<AdData> CreateRewardedAdData(const std::string& placement);
    std::shared_ptr<AdData> CreateAdData(const std::string& placement, AdUnitList adUnits,
                                         CustomAnalyticsParams customAnalyticsParams = nullptr);
    // The interstitial controller's answer for the request's first unit.
    bool ShouldShowAd(const AdData& adData);
    // Interstitials still to go before a back-to-back pair; -1 for never.
    int ImpressionsBeforeBackToBackForPlacement(const std::string& placement) const;
    const std::shared_ptr<IAdBlocker>& GetAdBlocker() const { return adBlocker; }
    void SetAdBlocker(std::shared_ptr<IAdBlocker> blocker);

    // Banner control of the module's own parts.
    void ShowBanner(BannerPosition bannerPosition);
    void SuppressBanner();
    void UnsuppressBanner();
    // Whether a banner was asked for and not hidden since.
    bool BannerShouldBeShown() const { return bannerShouldBeShown; }

    // A unit of the provider named `mediation` (a side provider first, then
    // the main one); none, with a warning, for a name no provider has.
    std::shared_ptr<IAdUnit> GetInterstitialAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                   const std::string& tag, std::shared_ptr<IAdUnitSettings> settings);
    std::shared_ptr<IAdUnit> GetRewardedAdUnit(const std::string& mediation, const std::string& adUnitId,
                                               const std::string& tag, std::shared_ptr<IAdUnitSettings> settings);

    // The ranked units of the kind (the other kind appended when the
    // configuration allows a swap); none before initialisation.
    // With `printLogs`, one line for the selection and one per unit.
    const AdUnitList* SelectInterstitialAdUnit(const AdsPayload& customAnalyticsParams = nullptr, bool printLogs = false);
    const AdUnitList* SelectRewardedVideoAdUnit(const AdsPayload& customAnalyticsParams = nullptr,
                                                bool printLogs = false);

    void LogEvent(const std::string& eventName, AdsPayload payload = nullptr);
    // The current UTC time as "yyyy-MM-dd HH:mm:ss.fff".
    static std::string TimestampForCrashMetadata();
    static std::string TimestampForCrashMetadata(const engine::DateTime& utc);

    const std::shared_ptr<IProxy>& Proxy() const { return proxy; }
    // None before the bring-up has made it.
    const std::shared_ptr<AdProvider>& MainAdProvider() const { return adProvider; }
    const std::vector<std::shared_ptr<AdProvider>>& SideAdProviders() const { return sideAdProviders; }
    // The testers' fake ads; none before the bring-up has made it.
    const std::shared_ptr<FakeAdProvider>& GetFakeAdProvider() const { return fakeAdProvider; }
    const std::shared_ptr<IInterstitialController>& InterstitialController() const { return interstitialController; }
    void SetInterstitialController(std::shared_ptr<IInterstitialController> controller);
    const std::shared_ptr<IBannerController>& BannerController() const { return bannerController; }
    void SetBannerController(std::shared_ptr<IBannerController> controller);
    const std::shared_ptr<IAdProviderFactory>& AdProviderFactory() const { return adProviderFactory; }
    void SetAdProviderFactory(std::shared_ptr<IAdProviderFactory> factory);
    AdsConfigManager& ConfigManager() { return *adsConfigManager; }
    ICoroutineHelper& RoutineHost() { return *coroutineHelper; }
    float InterstitialRequestAt() const { return interstitialRequestAt; }
    float RewardedRequestAt() const { return rewardedRequestAt; }
    float BannerCpmFloor() const { return bannerCpmFloor; }
    AnalyticsHelper& GetAnalyticsHelper() { return *analyticsHelper; }
    bfn::PublisherSignals& GetPublisherSignals() { return *publisherSignals; }
    // Every slot of the kind, roots and children, in build order.
    const AdSlotLoaderList& InterstitialAdSlotLoaders() const { return interstitialAdSlotLoaders; }
    const AdSlotLoaderList& RewardedVideoAdSlotLoaders() const { return rewardedVideoAdSlotLoaders; }
    // The slots loaded on request; children are never in them.
    const AdSlotLoaderList& RootInterstitialLoaders() const { return rootInterstitialLoaders; }
    const AdSlotLoaderList& RootRewardedVideoLoaders() const { return rootRewardedVideoLoaders; }
    const std::shared_ptr<IRequestThrottler>& InterstitialRequestThrottler() const { return interstitialRequestThrottler; }
    const std::shared_ptr<IRequestThrottler>& RewardedVideoRequestThrottler() const {
        return rewardedVideoRequestThrottler;
    }
    // Before initialisation, a throttler of the host's own replaces the
    // default one.
    void SetInterstitialRequestThrottler(std::shared_ptr<IRequestThrottler> throttler) {
        interstitialRequestThrottler = std::move(throttler);
    }
    void SetRewardedVideoRequestThrottler(std::shared_ptr<IRequestThrottler> throttler) {
        rewardedVideoRequestThrottler = std::move(throttler);
    }

protected:
    // The side providers, in the order they are initialised after the main
    // one: those the hooks below make, in their order.
    virtual std::vector<std::shared_ptr<AdProvider>> CreateSideAdProviders();
    // A new side provider each; none for a network this platform has no
    // plug-in for.
    virtual std::shared_ptr<AdProvider> CreatePostbidAdProvider();
    virtual std::shared_ptr<AdProvider> CreateMetaAdProvider();
    virtual std::shared_ptr<AdProvider> CreateLiftoffAdProvider();
    virtual std::shared_ptr<AdProvider> CreateInMobiAdProvider();
    virtual std::shared_ptr<AdProvider> CreateBidMachineAdProvider();
    // The fake ads, made on every start; they take part only in debug mode.
    virtual std::shared_ptr<FakeAdProvider> CreateFakeAdProvider();
    // The own video ad provider, made last and initialised after the others.
    virtual std::shared_ptr<AdProvider> CreateBrightfenAdProvider();
    virtual void AdProvider_BannerAdClicked(const AdInfo& adInfo);
    virtual void AdProvider_BannerAdLoaded(const AdInfo& adInfo);
    virtual void OnInitialized();
    // A unit's events during its show.
    virtual void AdProvider_InterstitialAdShown(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdClicked(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdHidden(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_InterstitialAdFailedToDisplay(IAdUnit& unit, const ErrorInfo& error);
    virtual void AdProvider_RewardedAdShown(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdClicked(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdHidden(IAdUnit& unit, const AdInfo& adInfo);
    virtual void AdProvider_RewardedAdFailedToDisplay(IAdUnit& unit, const ErrorInfo& error);

private:
    engine::Task<> RunBringUp();
    engine::Task<> BringUp();
    engine::Task<> WaitForFirstConfig();
    void LoadRemoteConfigSettings();
    void ResetPublisherSignals();
    void ApplyAdvertiserTrackingFlag() {}
    void OnApplicationPause(bool pause, float duration);
    void OnSessionStart();
    void CheckExpiredAds();
    void RestartAudioOutput();
    void ProcessAdRevenue(const AdInfo& adInfo, const std::string& mediation, const std::string& adFormat);
    std::shared_ptr<AdProvider> FindProviderByName(const std::string& mediation) const;
    engine::Routine InitialInterstitialRequest();
    engine::Routine InitialRewardedRequest();
    void BuildLoaders();
    void BuildConfigurableLoaders(const AdSlotsConfig& slots, bool rewarded);
    void SetUpRequestThrottling();
    const AdUnitList* SelectAdUnit(IAdUnitSelector* selector, const char* kindName, const AdsPayload& params,
                                   bool printLogs);
    // Detaches the manager's show handlers from the unit, then attaches the
    // four of the kind.
    void AttachShowHandlers(const std::shared_ptr<IAdUnit>& unit, bool rewarded);
    void OnInterstitialFinished(const std::shared_ptr<AdData>& adData, bool result);
    void OnFirstOfBackToBackFinished(const std::shared_ptr<AdData>& adData);
    void OnRewardedFinished(const std::shared_ptr<AdData>& adData, bool result);
    // A copy of the current show's parameters.
    static AdsPayload Snapshot(const AdsPayload& params);
    static AdsPayload CachedAdUnitsPayload(int count, const AdData& adData, const std::shared_ptr<IAdUnit>& unit);

    bool initialized = false;
    bool isShowingAd = false;
    bool isShowingBanner = false;
    float interstitialRequestAt = 0.0f;
    float rewardedRequestAt = 0.0f;
    std::shared_ptr<IAdProviderFactory> adProviderFactory;
    std::shared_ptr<AdProvider> adProvider;
    std::vector<std::shared_ptr<AdProvider>> sideAdProviders;
    AdStats stats;
    std::shared_ptr<IProxy> proxy;
    std::unique_ptr<AdsConfigManager> adsConfigManager;
    std::shared_ptr<IInterstitialController> interstitialController;
    std::shared_ptr<IBannerController> bannerController;
    std::unique_ptr<ICoroutineHelper> coroutineHelper;
    std::unique_ptr<AnalyticsHelper> analyticsHelper;
    std::unique_ptr<bfn::PublisherSignals> publisherSignals;
    std::optional<engine::TaskCompletionSource<bool>> initTcs;
    std::shared_ptr<AdProvider> brightfenAdProvider;
    std::shared_ptr<FakeAdProvider> fakeAdProvider;

    // What the show flow keeps between shows.
    engine::DateTime InterstitialShownTime;
    engine::DateTime RewardedShownTime;
    AdsPayload InterstitialCustomAnalyticsParams;
    AdsPayload RewardedCustomAnalyticsParams;
    std::map<std::string, int> impressionsBeforeBackToBack;
    std::map<const IAdUnit*, std::vector<engine::Subscription>> showHandlers;
    std::shared_ptr<IAdBlocker> adBlocker;

    bool bannerShouldBeSuppressed = false;
    bool bannerShouldBeShown = false;
    float bannerCpmFloor = -1.0f;

    engine::Subscription applicationPaused;
    engine::Subscription configUpdatedSettings;
    engine::Subscription configUpdatedSignals;
    engine::Subscription audioRestart;
    engine::Subscription advertisingIdUpdated;
    engine::Subscription sessionStarted;
    engine::Subscription bannerClicked;
    engine::Subscription bannerLoaded;

    // Last, so that slots and their units go before what they reach.
    std::unique_ptr<IAdUnitSelector> interstitialSelector;
    std::unique_ptr<IAdUnitSelector> rewardedVideoSelector;
    AdSlotLoaderList rootInterstitialLoaders;
    AdSlotLoaderList rootRewardedVideoLoaders;
    AdSlotLoaderList interstitialAdSlotLoaders;
    AdSlotLoaderList rewardedVideoAdSlotLoaders;
    std::shared_ptr<IRequestThrottler> interstitialRequestThrottler;
    std::shared_ptr<IRequestThrottler> rewardedVideoRequestThrottler;
    std::vector<engine::Subscription> parentHandlers;

    static inline AdManager* _instance = nullptr;
    static inline std::shared_ptr<IProxy> _staticProxy;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _instance = nullptr;
        _staticProxy.reset();
    });
};

}  // namespace bfn
