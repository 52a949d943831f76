#include "sdk/ads/core/ad_manager.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/decimal.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/package_version.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/platform/command_line.h"

namespace bfn {

namespace {

void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

void LogWarning(const std::string& message) {
    if (const ILogHandler* warning = Log::Logger()->Warning()) warning->Log(message);
}

void LogError(const std::string& message) {
    if (const ILogHandler* error = Log::Logger()->Error()) error->Log(message);
}

// Seconds of foreground frame time: nothing counts while the app is paused.
engine::Routine ForegroundDelay(float seconds, engine::TaskCompletionSource<bool> done) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await engine::NextFrame{};
        if (!engine::Application::isPaused) elapsed += engine::Time::deltaTime;
    }
    done.TrySetResult(true);
}

engine::Task<> SignalWhenDone(engine::Task<> task, engine::TaskCompletionSource<bool> done) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // A fetch that failed is no reason to wait longer.
    }
    done.TrySetResult(true);
}

}  // namespace

AdManager::AdManager(std::shared_ptr<IProxy> hostProxy) : proxy(std::move(hostProxy)) {
    if (!proxy) throw std::invalid_argument("Value cannot be null. (Parameter 'proxy')");
    _staticProxy = proxy;
    _instance = this;
    coroutineHelper = std::make_unique<CoroutineHelper>();
    analyticsHelper = std::make_unique<AnalyticsHelper>(*this);
    adsConfigManager = std::make_unique<AdsConfigManager>(*this);
    adProviderFactory = std::make_shared<DefaultAdProviderFactory>(*this);
    interstitialController = std::make_shared<DefaultInterstitialController>(*adsConfigManager);
    bannerController = std::make_shared<DefaultBannerController>(*adsConfigManager);
}

AdManager::~AdManager() {
    // The manager's routines go with it.
    coroutineHelper->Dispose();
    // Nothing may reach a manager that is gone through the static accessors.
    if (_instance == this) {
        _instance = nullptr;
        _staticProxy.reset();
    }
}

engine::Task<bool> AdManager::Init() {
    if (initTcs) return initTcs->GetTask();
    LogInfo(std::string("[BFNSDK][Ads] Init ") + PackageVersion::Version);
    const std::optional<std::string> adLogs = CommandLine::Find(AdLogsArgument);
    if (adLogs && !adLogs->empty()) SetDebugLogsEnabled(true);
    initTcs.emplace();
    interstitialController->Init();
    adsConfigManager->Init();
    coroutineHelper->Init();
    applicationPaused =
        proxy->AddApplicationPausedHandler([this](bool pause, float duration) { OnApplicationPause(pause, duration); });
    configUpdatedSettings = proxy->RemoteConfig()->AddUpdatedHandler([this] { LoadRemoteConfigSettings(); });
    configUpdatedSignals = proxy->RemoteConfig()->AddUpdatedHandler([this] { ResetPublisherSignals(); });
    audioRestart = AdWasShown.Add([this](const AdWasShownEventArgs&) { RestartAudioOutput(); });
    RunBringUp().Forget();
    return initTcs->GetTask();
}

engine::Task<> AdManager::RunBringUp() {
    try {
        co_await BringUp();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "[BFNSDK][Ads] Ad manager initialization failed");
        if (initTcs) initTcs->TrySetException(std::current_exception());
    }
}

engine::Task<> AdManager::WaitForFirstConfig() {
    engine::TaskCompletionSource<bool> ready;
    SignalWhenDone(proxy->RemoteConfig()->FetchingTask(), ready).Forget();
    coroutineHelper->StartCoroutine(ForegroundDelay(static_cast<float>(MediationInitMaxDelay), ready));
    co_await ready.GetTask();
}

engine::Task<> AdManager::BringUp() {
    if (proxy->FirstStartup()) co_await WaitForFirstConfig();

    adProvider = adProviderFactory->Create();
    if (!adProvider) throw std::logic_error("The ad provider factory made no provider.");
    sideAdProviders = CreateSideAdProviders();

    if (const std::shared_ptr<IAnalytics> analytics = proxy->Analytics()) {
        if (const std::shared_ptr<IEventCounter> counter = analytics->EventCounter()) {
            const int interstitials = stats.InterstitialImpressionLifetimeCount();
            const int rewarded = stats.RewardedImpressionLifetimeCount();
            counter->SetEventCount(AnalyticEvents::AdImpressionInterstitial, interstitials);
            counter->SetEventCount(AnalyticEvents::AdImpressionRewarded, rewarded);
            counter->SetEventCount(AnalyticEvents::AdImpression, interstitials + rewarded);
        }
    }

    const engine::DateTime initStart = engine::DateTime::UtcNow();
    ApplyAdvertiserTrackingFlag();
    advertisingIdUpdated = proxy->IDFA()->AddUpdatedHandler([this] { ApplyAdvertiserTrackingFlag(); });

    LogInfo("[BFNSDK][Ads] Waiting for ad provider to be initialized");
    // The main provider failing fails the module; a side provider failing
    // leaves it out and the others up.
    co_await adProvider->Init(*this);
    for (const std::shared_ptr<AdProvider>& side : sideAdProviders) {
        try {
            co_await side->Init(*this);
        } catch (const std::exception& e) {
            LogError("[BFNSDK][Ads] Ad provider \"" + side->Name() + "\" failed to initialize: " + e.what());
        }
    }

    auto payload = std::make_shared<AnalyticsDictionary>();
    const auto elapsed = engine::DateTime::UtcNow() - initStart;
    payload->Set("time", static_cast<double>(elapsed.count()) / engine::DateTime::TicksPerMillisecond);
    analyticsHelper->LogEvent(AnalyticEvents::AdManagerInitialized, payload);
    LogInfo("[BFNSDK][Ads] Ad provider initalized");

    sessionStarted = proxy->AddSessionStartedHandler([this] { OnSessionStart(); });
    // The slot loaders, unit selectors and request throttling are built here
    // once they exist.

    OnInitialized();
    initialized = true;
    bannerClicked = adProvider->BannerAdClicked.Add([this](const AdInfo& info) { AdProvider_BannerAdClicked(info); });
    bannerLoaded = adProvider->BannerAdLoaded.Add([this](const AdInfo& info) { AdProvider_BannerAdLoaded(info); });
    LoadRemoteConfigSettings();
    coroutineHelper->StartCoroutine(InitialInterstitialRequest());
    coroutineHelper->StartCoroutine(InitialRewardedRequest());
    if (bannerShouldBeShown) ShowBanner();
    initTcs->TrySetResult(true);
}

void AdManager::OnInitialized() { InitializeCompleted.Raise(); }

void AdManager::LoadRemoteConfigSettings() {
    const auto& config = adsConfigManager->Config();
    if (!config) return;
    interstitialRequestAt = config->InterstitialPrefetchDelay;
    rewardedRequestAt = config->RewardedVideoPrefetchDelay;
}

engine::Routine AdManager::InitialInterstitialRequest() {
    // Monotonic engine time: a change of the device clock neither hurries
    // nor holds the first request.
    const double start = engine::Time::realtimeSinceStartup();
    LogInfo("[BFNSDK][Ads] Initial delay before interstitial request " + engine::FormatInvariant(interstitialRequestAt) +
            " seconds");
    while (engine::Time::realtimeSinceStartup() - start < static_cast<double>(interstitialRequestAt))
        co_await engine::NextFrame{};
    RequestInterstitial();
}

engine::Routine AdManager::InitialRewardedRequest() {
    const double start = engine::Time::realtimeSinceStartup();
    LogInfo("[BFNSDK][Ads] Initial delay before rewarded video request " + engine::FormatInvariant(rewardedRequestAt) +
            " seconds");
    while (engine::Time::realtimeSinceStartup() - start < static_cast<double>(rewardedRequestAt))
        co_await engine::NextFrame{};
    RequestRewardedVideo();
}

void AdManager::RegisterCustomCounter(const std::string& key, CustomCounter accessFunc) {
    adsConfigManager->RegisterCustomCounter(key, std::move(accessFunc));
}
void AdManager::UnregisterCustomCounter(const std::string& key) { adsConfigManager->UnregisterCustomCounter(key); }
void AdManager::RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                                      InterstitialRestriction restrictionFunc) {
    adsConfigManager->RegisterInterstitialRestriction(analyticsKey, std::move(restrictionFunc));
}
void AdManager::UnregisterCustomInterstitialRestriction(const std::string& analyticsKey) {
    adsConfigManager->UnregisterInterstitialRestriction(analyticsKey);
}

bool AdManager::HasCachedInterstitial() const { return false; }
bool AdManager::HasCachedRewardedVideo() const { return false; }

void AdManager::RequestInterstitial() {
    if (!initialized) {
        LogWarning("[BFNSDK][Ads] RequestInterstitial was called before initialization completed");
        return;
    }
    // Loads every root interstitial slot once slots exist.
}

void AdManager::RequestRewardedVideo() {
    if (!initialized) {
        LogWarning("[BFNSDK][Ads] RequestRewardedVideo was called before initialization completed");
        return;
    }
    // Loads every root rewarded slot once slots exist.
}

AdShowResult AdManager::ShowInterstitial(const std::string& /*placement*/) { return AdShowResult::Fail(); }
AdShowResult AdManager::ShowRewardedVideo(const std::string& /*placement*/) { return AdShowResult::Fail(); }
std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedInterstitialWrapper(const std::string& /*placement*/) {
    return nullptr;
}
std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedRewardedWrapper(const std::string& /*placement*/) {
    return nullptr;
}

void AdManager::OnSessionStart() {
    // Resets the request limit of every root slot once slots exist.
}

void AdManager::OnApplicationPause(bool pause, float /*duration*/) {
    if (!pause) CheckExpiredAds();
}

void AdManager::CheckExpiredAds() {
    if (!adProvider) return;
    // Visits the units of every root slot once slots exist.
}

void AdManager::ShowBanner() { ShowBanner(bannerController->GetBannerPosition()); }

void AdManager::ShowBanner(BannerPosition bannerPosition) {
    LogInfo("[BFNSDK][Ads] ShowBanner(" + BannerPositionName(bannerPosition) + ")");
    bannerShouldBeShown = true;
    bannerController->SetBannerPosition(bannerPosition);
    if (!initialized) return;
    if (!bannerController->BannerEnabled()) {
        LogInfo("[BFNSDK][Ads] Banners are disabled by controller");
        return;
    }
    isShowingBanner = true;
    if (bannerShouldBeSuppressed) return;
    const auto& config = adsConfigManager->Config();
    bannerCpmFloor = config ? config->BannerCpmFloor : -1.0f;
    adProvider->ShowBanner(bannerController->GetBannerPosition(), bannerCpmFloor);
}

void AdManager::HideBanner() {
    LogInfo("[BFNSDK][Ads] HideBanner()");
    bannerShouldBeShown = false;
    isShowingBanner = false;
    if (initialized) adProvider->HideBanner();
}

void AdManager::SuppressBanner() {
    bannerShouldBeSuppressed = true;
    if (initialized && bannerShouldBeShown) adProvider->HideBanner();
}

void AdManager::UnsuppressBanner() {
    bannerShouldBeSuppressed = false;
    if (initialized && bannerShouldBeShown) ShowBanner();
}

BannerType AdManager::GetBannerType() const { return adProvider ? adProvider->GetBannerType() : BannerType::Banner; }

bool AdManager::DebugLogsEnabled() const { return engine::StoredSettings::GetInt(EnableDebugLogsKey, 0) == 1; }
void AdManager::SetDebugLogsEnabled(bool enabled) { engine::StoredSettings::SetInt(EnableDebugLogsKey, enabled ? 1 : 0); }

void AdManager::ShowMediationDebugger() {
    if (adProvider) adProvider->ShowMediationDebugger();
}

std::shared_ptr<AdProvider> AdManager::FindProviderByName(const std::string& mediation) const {
    for (const auto& side : sideAdProviders)
        if (side && side->Name() == mediation) return side;
    if (adProvider && adProvider->Name() == mediation) return adProvider;
    return nullptr;
}

std::shared_ptr<IAdUnit> AdManager::GetInterstitialAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                          const std::string& tag,
                                                          std::shared_ptr<IAdUnitSettings> settings) {
    if (const auto provider = FindProviderByName(mediation))
        return provider->GetInterstitialAdUnit(adUnitId, tag, std::move(settings));
    LogWarning("[BFNSDK][Ads] Unsupported mediation \"" + mediation + "\" for interstitial ad unit \"" + adUnitId + "\"");
    return nullptr;
}

std::shared_ptr<IAdUnit> AdManager::GetRewardedAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                      const std::string& tag, std::shared_ptr<IAdUnitSettings> settings) {
    if (const auto provider = FindProviderByName(mediation))
        return provider->GetRewardedVideoAdUnit(adUnitId, tag, std::move(settings));
    LogWarning("[BFNSDK][Ads] Unsupported mediation \"" + mediation + "\" for rewarded ad unit \"" + adUnitId + "\"");
    return nullptr;
}

void AdManager::LogEvent(const std::string& eventName, AdsPayload payload) {
    analyticsHelper->LogEvent(eventName, std::move(payload));
}

std::string AdManager::TimestampForCrashMetadata() { return TimestampForCrashMetadata(engine::DateTime::UtcNow()); }

std::string AdManager::TimestampForCrashMetadata(const engine::DateTime& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), utc.Millisecond());
    return text;
}

void AdManager::AdProvider_BannerAdLoaded(const AdInfo& adInfo) {
    proxy->SetCrashMetadata("ad_type", "banner");
    proxy->SetCrashMetadata("banner_ts", TimestampForCrashMetadata());
    proxy->SetCrashMetadata("banner_network", adInfo.NetworkName);
    proxy->SetCrashMetadata("banner_creative_id", adInfo.CreativeId);
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("cpm_floor", bannerCpmFloor);
    LogEvent(AnalyticEvents::AdImpressionBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo));
    ProcessAdRevenue(adInfo, adProvider->Name(), "banner");
    if (BannerAdWasShown.HasHandlers()) BannerAdWasShown.Raise(AdWasShownEventArgs{"", {adInfo}});
}

void AdManager::AdProvider_BannerAdClicked(const AdInfo& adInfo) {
    LogEvent(AnalyticEvents::AdClickBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(nullptr, adInfo));
}

void AdManager::ProcessAdRevenue(const AdInfo& adInfo, const std::string& mediation, const std::string& adFormat) {
    proxy->TrackAdRevenue(engine::Decimal::FromDouble(adInfo.Revenue), "USD", mediation, adInfo.NetworkName,
                          adInfo.AdUnitId, adFormat);
}

void AdManager::RestartAudioOutput() {
    // The ad had the sound device; the game takes it back. A device that
    // will not reopen is reported, never thrown into the show.
    try {
        engine::AudioOutput::Restart();
    } catch (const std::exception& e) {
        LogError(std::string("[BFNSDK][Ads] Could not restart the audio output after an ad: ") + e.what());
    }
}

void AdManager::SetInterstitialController(std::shared_ptr<IInterstitialController> controller) {
    if (controller) interstitialController = std::move(controller);
}
void AdManager::SetBannerController(std::shared_ptr<IBannerController> controller) {
    if (controller) bannerController = std::move(controller);
}
void AdManager::SetAdProviderFactory(std::shared_ptr<IAdProviderFactory> factory) {
    if (factory) adProviderFactory = std::move(factory);
}

}  // namespace bfn
