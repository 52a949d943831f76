/*
 * Brings the ad module up and then runs its loading, banners and revenue reports. Init attaches
 * handlers and starts RunBringUp, which awaits BringUp: the providers are made and initialised,
 * the slot loaders and selectors are built, the loaders get their throttlers, and the task that
 * Init handed out is completed. The initialized flag, set near the end, gates requests, cached-ad
 * checks and the banner calls to the provider, while a banner asked for earlier is remembered and
 * shown then. From there on requests load the root slots, and a parent slot that loads sets the
 * floor of its children and loads them in turn.
 */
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
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/debug/debug_screen.h"
#include "sdk/ads/debug/debug_screen_overlay_bootstrap.h"
#include "sdk/ads/providers/bidmachine/bidmachine_ad_provider.h"
#include "sdk/ads/providers/brightfen/brightfen_ad_provider.h"
#include "sdk/ads/providers/fake/fake_ad_provider.h"
#include "sdk/ads/providers/fake/fake_ad_unit_selectors.h"
#include "sdk/ads/providers/google/google_ad_provider.h"
#include "sdk/ads/providers/inmobi/inmobi_ad_provider.h"
#include "sdk/ads/providers/liftoff/liftoff_ad_provider.h"
#include "sdk/ads/providers/meta/meta_ad_provider.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/validation/validatable.h"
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
    // A span of zero or less finishes without waiting a frame. A pause stops the sum but does not
    // reset it: with 2 of 5 seconds counted before a pause, 3 are left after it.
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
    // This and ForegroundDelay share one source in WaitForFirstConfig; the first to get here
    // completes it, and the other's TrySetResult then changes nothing.
    done.TrySetResult(true);
}

}  // namespace

// The order matters: adsConfigManager has to exist before the two controllers that take it by
// reference. The helpers are handed a manager still under construction, so their constructors may
// rely only on the members assigned before them.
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
    adBlocker = std::make_shared<DefaultAdBlocker>(*this);
    publisherSignals = std::make_unique<bfn::PublisherSignals>(*this);
}

// The order here is the order in which BringUp initialises these providers and FindProviderByName
// searches them. A creator that returns null is left out.
std::vector<std::shared_ptr<AdProvider>> AdManager::CreateSideAdProviders() {
    std::vector<std::shared_ptr<AdProvider>> sides;
    for (std::shared_ptr<AdProvider> side :
         {CreatePostbidAdProvider(), CreateMetaAdProvider(), CreateLiftoffAdProvider(), CreateInMobiAdProvider(),
          CreateBidMachineAdProvider()})
        if (side) sides.push_back(std::move(side));
    return sides;
}

std::shared_ptr<AdProvider> AdManager::CreatePostbidAdProvider() { return std::make_shared<GoogleAdProvider>(); }

std::shared_ptr<AdProvider> AdManager::CreateMetaAdProvider() {
    return NativeAdProvider::IfAvailable(std::make_shared<MetaAdProvider>());
}

std::shared_ptr<AdProvider> AdManager::CreateLiftoffAdProvider() {
    return NativeAdProvider::IfAvailable(std::make_shared<LiftoffAdProvider>());
}

std::shared_ptr<AdProvider> AdManager::CreateInMobiAdProvider() {
    return NativeAdProvider::IfAvailable(std::make_shared<InMobiAdProvider>());
}

std::shared_ptr<AdProvider> AdManager::CreateBidMachineAdProvider() {
    return NativeAdProvider::IfAvailable(std::make_shared<BidMachineAdProvider>());
}

void AdManager::ResetPublisherSignals() {
    // Cleared first, so that signals the configuration dropped are gone.
    publisherSignals->ClearSignals();
    publisherSignals->SetSignals();
}

AdManager::~AdManager() {
    // The manager's routines go with it.
    coroutineHelper->Dispose();
    // Nothing may reach a manager that is gone through the static accessors.
    if (_instance == this) {
        // A manager built later has taken both statics over, and the end of the older one must
        // then leave them alone.
        _instance = nullptr;
        _staticProxy.reset();
    }
}

// Repeated calls get the task of the first one, even after it failed, so the bring-up runs once
// per manager.
engine::Task<bool> AdManager::Init() {
    if (initTcs) return initTcs->GetTask();
    LogInfo(std::string("[BFNSDK][Ads] Init ") + PackageVersion::Version);
    const std::optional<std::string> adLogs = CommandLine::Find(AdLogsArgument);
    // The argument can only switch the logs on; without it the stored setting stays as it was. The
    // setting is written to storage, not just held for this run.
    if (adLogs && !adLogs->empty()) SetDebugLogsEnabled(true);
    // Before any provider work, so testers have the button even when a
    // provider never comes up.
    DebugScreenOverlayBootstrap::CreateOverlay();
    // Made before the bring-up starts, since BringUp and RunBringUp report their outcome through
    // it.
    initTcs.emplace();
    interstitialController->Init();
    adsConfigManager->Init();
    coroutineHelper->Init();
    // These handlers may run before the bring-up is done. CheckExpiredAds then returns for want of
    // a provider, and LoadRemoteConfigSettings returns while there is no configuration.
    applicationPaused =
        proxy->AddApplicationPausedHandler([this](bool pause, float duration) { OnApplicationPause(pause, duration); });
    configUpdatedSettings = proxy->RemoteConfig()->AddUpdatedHandler([this] { LoadRemoteConfigSettings(); });
    configUpdatedSignals = proxy->RemoteConfig()->AddUpdatedHandler([this] { ResetPublisherSignals(); });
    audioRestart = AdWasShown.Add([this](const AdWasShownEventArgs&) { RestartAudioOutput(); });
    RunBringUp().Forget();
    return initTcs->GetTask();
}

// Init forgets this task, so an exception leaving it would not reach the caller of Init. It is
// logged and passed on through initTcs instead, and whoever awaits Init sees the failure there.
engine::Task<> AdManager::RunBringUp() {
    try {
        co_await BringUp();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "[BFNSDK][Ads] Ad manager initialization failed");
        if (initTcs) initTcs->TrySetException(std::current_exception());
    }
}

// Races the configuration fetch against a limit in foreground time, both completing the same
// source. A fetch that fails ends the wait as well, and the timer routine left running after an
// early fetch has no further effect.
engine::Task<> AdManager::WaitForFirstConfig() {
    engine::TaskCompletionSource<bool> ready;
    SignalWhenDone(proxy->RemoteConfig()->FetchingTask(), ready).Forget();
    coroutineHelper->StartCoroutine(ForegroundDelay(static_cast<float>(MediationInitMaxDelay), ready));
    co_await ready.GetTask();
}

engine::Task<> AdManager::BringUp() {
    // Later startups do not wait and go on with whatever configuration is there.
    if (proxy->FirstStartup()) co_await WaitForFirstConfig();

    adProvider = adProviderFactory->Create();
    if (!adProvider) throw std::logic_error("The ad provider factory made no provider.");
    sideAdProviders = CreateSideAdProviders();
    fakeAdProvider = CreateFakeAdProvider();
    brightfenAdProvider = CreateBrightfenAdProvider();

    if (const std::shared_ptr<IAnalytics> analytics = proxy->Analytics()) {
        if (const std::shared_ptr<IEventCounter> counter = analytics->EventCounter()) {
            // The counts are set, not added, so that event numbering goes on from the stored
            // lifetime totals: 3 interstitials and 2 rewarded ads give 3, 2 and a total of 5.
            const int interstitials = stats.InterstitialImpressionLifetimeCount();
            const int rewarded = stats.RewardedImpressionLifetimeCount();
            counter->SetEventCount(AnalyticEvents::AdImpressionInterstitial, interstitials);
            counter->SetEventCount(AnalyticEvents::AdImpressionRewarded, rewarded);
            counter->SetEventCount(AnalyticEvents::AdImpression, interstitials + rewarded);
        }
    }

    // Taken after the wait for the first configuration, so the reported time covers the providers'
    // start and not that wait.
    const engine::DateTime initStart = engine::DateTime::UtcNow();
    // Applied once before the providers are initialised, and again at each later update of the id.
    ApplyAdvertiserTrackingFlag();
    advertisingIdUpdated = proxy->IDFA()->AddUpdatedHandler([this] { ApplyAdvertiserTrackingFlag(); });

    LogInfo("[BFNSDK][Ads] Waiting for ad provider to be initialized");
    // The main provider failing fails the module; a side provider failing
    // leaves it out and the others up.
    co_await adProvider->Init(*this);
    // A copy, so that the loop across the awaits runs over a list of this frame's own, and the
    // fake and brightfen providers stay out of sideAdProviders, which FindProviderByName searches.
    // The providers start one after another, so their times add up.
    std::vector<std::shared_ptr<AdProvider>> others = sideAdProviders;
    if (fakeAdProvider) others.push_back(fakeAdProvider);
    if (brightfenAdProvider) others.push_back(brightfenAdProvider);
    for (const std::shared_ptr<AdProvider>& side : others) {
        try {
            co_await side->Init(*this);
        } catch (const std::exception& e) {
            LogError("[BFNSDK][Ads] Ad provider \"" + side->Name() + "\" failed to initialize: " + e.what());
        }
    }

    auto payload = std::make_shared<AnalyticsDictionary>();
    const auto elapsed = engine::DateTime::UtcNow() - initStart;
    // The value is in milliseconds; the cast comes before the division, so a fraction such as 2.5
    // survives.
    payload->Set("time", static_cast<double>(elapsed.count()) / engine::DateTime::TicksPerMillisecond);
    analyticsHelper->LogEvent(AnalyticEvents::AdManagerInitialized, payload);
    LogInfo("[BFNSDK][Ads] Ad provider initalized");

    sessionStarted = proxy->AddSessionStartedHandler([this] { OnSessionStart(); });
    // BuildLoaders has to come first: the throttlers are handed to the loaders it lists, and the
    // fake selectors below wrap the selectors it makes.
    BuildLoaders();
    SetUpRequestThrottling();
    if (fakeAdProvider) {
        // The wrapper takes over the real selector and then replaces it in the member, so callers
        // of Select go through the fake one without knowing.
        interstitialSelector =
            std::make_unique<FakeAdInterstitialAdUnitSelector>(*fakeAdProvider, std::move(interstitialSelector));
        rewardedVideoSelector =
            std::make_unique<FakeAdRewardedVideoAdUnitSelector>(*fakeAdProvider, std::move(rewardedVideoSelector));
    }

    // Handlers of InitializeCompleted run while initialized is still false, so a ShowBanner from
    // one of them is only remembered here and carried out further down.
    OnInitialized();
    initialized = true;
    bannerClicked = adProvider->BannerAdClicked.Add([this](const AdInfo& info) { AdProvider_BannerAdClicked(info); });
    bannerLoaded = adProvider->BannerAdLoaded.Add([this](const AdInfo& info) { AdProvider_BannerAdLoaded(info); });
    // Called again now that the throttlers exist to take their thresholds, and before the two
    // routines below, which wait by the delays it sets.
    LoadRemoteConfigSettings();
    coroutineHelper->StartCoroutine(InitialInterstitialRequest());
    coroutineHelper->StartCoroutine(InitialRewardedRequest());
    // Makes good a ShowBanner that came before the module was ready.
    if (bannerShouldBeShown) ShowBanner();
    initTcs->TrySetResult(true);
}

std::shared_ptr<AdProvider> AdManager::CreateBrightfenAdProvider() { return std::make_shared<BrightfenAdProvider>(); }

void AdManager::OnInitialized() { InitializeCompleted.Raise(); }

// Runs during the bring-up and at each configuration update. Without a configuration the delays
// and thresholds keep their present values.
void AdManager::LoadRemoteConfigSettings() {
    const auto& config = adsConfigManager->Config();
    if (!config) return;
    interstitialRequestAt = config->InterstitialPrefetchDelay;
    rewardedRequestAt = config->RewardedVideoPrefetchDelay;
    // A host's own throttler keeps its own threshold.
    if (auto* throttler = dynamic_cast<RequestThrottler*>(interstitialRequestThrottler.get()))
        throttler->Threshold = config->InterstitialRequestThrottlingThreshold;
    if (auto* throttler = dynamic_cast<RequestThrottler*>(rewardedVideoRequestThrottler.get()))
        throttler->Threshold = config->RewardedVideoRequestThrottlingThreshold;
}

// The selectors are made even when there is no slot layout, so Select can be called with no
// loaders behind it.
void AdManager::BuildLoaders() {
    const auto& config = adsConfigManager->Config();
    interstitialSelector = std::make_unique<InterstitialAdUnitSelector>(*this);
    if (config && config->InterstitialAdSlots) BuildConfigurableLoaders(*config->InterstitialAdSlots, false);
    else LogInfo("[BFNSDK][Ads] No adslot layout for interstitials");
    rewardedVideoSelector = std::make_unique<RewardedVideoAdUnitSelector>(*this);
    if (config && config->RewardedAdSlots) BuildConfigurableLoaders(*config->RewardedAdSlots, true);
    else LogInfo("[BFNSDK][Ads] No adslot layout for rewarded videos");
    if (brightfenAdProvider) {
        if (auto layout = brightfenAdProvider->InterstitialAdSlotLayout()) {
            auto loader = std::make_shared<AdSlotLoader>(*this, "brightfen_interstitial", "int", std::move(layout));
            // Listed as a root, so that requests load it, and in the full list, so that it gets
            // the interstitial throttler. It does not depend on the server's slot layout.
            rootInterstitialLoaders.push_back(loader);
            interstitialAdSlotLoaders.push_back(loader);
        }
    }
}

// Works in two passes: the first makes a loader for each slot, the second links children to
// parents. A single pass would miss a parent whose name sorts after its child's, as the map is
// walked in key order.
void AdManager::BuildConfigurableLoaders(const AdSlotsConfig& slots, bool rewarded) {
    LogInfo(rewarded ? "[BFNSDK][Ads] Using server controlled rewarded video adslot layout"
                     : "[BFNSDK][Ads] Using server controlled interstitial adslot layout");
    // An invalid layout is only warned about, with the first error, and is still built from what
    // it holds.
    const ValidationResult validation = ValidatableExtensions::Validate(slots);
    if (validation.IsError() && !validation.Errors()->empty()) {
        std::string error = validation.Errors()->front();
        const std::string prefix = "AdSlotsConfig: ";
        // Erasing pulls the rest of the text up to the same position, so the search goes on from
        // there: "AdSlotsConfig: AdSlotsConfig: x" becomes "x".
        for (auto at = error.find(prefix); at != std::string::npos; at = error.find(prefix, at)) error.erase(at, prefix.size());
        LogWarning("[BFNSDK][Ads] Incorrect configuration. " + error);
    }
    AdSlotLoaderList& all = rewarded ? rewardedVideoAdSlotLoaders : interstitialAdSlotLoaders;
    AdSlotLoaderList& roots = rewarded ? rootRewardedVideoLoaders : rootInterstitialLoaders;
    std::map<std::string, std::shared_ptr<AdSlotLoader>> byName;
    for (const auto& [name, slot] : slots.AdSlots) {
        std::shared_ptr<IAdSlotLayout> layout;
        if (rewarded) layout = std::make_shared<RewardedAdSlotLayout>(name, *this);
        else layout = std::make_shared<InterstitialAdSlotLayout>(name, *this);
        auto loader = std::make_shared<AdSlotLoader>(*this, name, rewarded ? "rv" : "int", std::move(layout));
        byName[name] = loader;
        all.push_back(loader);
    }
    for (const auto& [name, slot] : slots.AdSlots) {
        const std::shared_ptr<AdSlotLoader>& loader = byName.at(name);
        // A slot without a parent, or with an empty parent name, is a root and is loaded directly
        // by requests.
        if (!slot.Parent || slot.Parent->empty()) {
            roots.push_back(loader);
            continue;
        }
        const auto parent = byName.find(*slot.Parent);
        if (parent == byName.end()) {
            LogWarning("[BFNSDK][Ads] Failed to find parent adslot \"" + *slot.Parent + "\" for adslot \"" + name +
                       "\"");
            // The slot stays in the full list and gets a throttler, but it is neither a root nor a
            // child, so RequestInterstitial and RequestRewardedVideo do not load it.
            continue;
        }
        // Weak, so that the handler held by the parent does not keep the child alive; the loader
        // lists own it.
        std::weak_ptr<AdSlotLoader> child = loader;
        parentHandlers.emplace_back(parent->second->OnLoaded.Add([child](const AdInfo& parentAd) {
            const auto slotLoader = child.lock();
            if (!slotLoader) return;
            // The parent's per-impression revenue as an eCPM: the child only
            // takes ads that beat it.
            const float floor = static_cast<float>(parentAd.Revenue) * 1000.0f;
            // A parent ad that earned 0.002 dollars sets a floor of 2.0. Units without a floor
            // provider are passed over. The floor must be set before Load below, or the child
            // would start loading against the old one.
            for (const auto& unit : slotLoader->AdSlotLayout()->AdUnits())
                if (unit->CpmFloorProvider()) unit->CpmFloorProvider()->SetBaseCpmFloor(floor);
            slotLoader->ResetRequestLimit();
            slotLoader->Load();
        }));
    }
}

// A throttler the host has already set is kept. The loaders of one format share one throttler,
// children included, while interstitials and rewarded videos are throttled apart.
void AdManager::SetUpRequestThrottling() {
    if (!interstitialRequestThrottler) interstitialRequestThrottler = std::make_shared<RequestThrottler>();
    if (!rewardedVideoRequestThrottler) rewardedVideoRequestThrottler = std::make_shared<RequestThrottler>();
    for (const auto& loader : interstitialAdSlotLoaders) loader->SetRequestThrottler(interstitialRequestThrottler);
    for (const auto& loader : rewardedVideoAdSlotLoaders) loader->SetRequestThrottler(rewardedVideoRequestThrottler);
}

engine::Routine AdManager::InitialInterstitialRequest() {
    // Monotonic engine time: a change of the device clock neither hurries
    // nor holds the first request.
    const double start = engine::Time::realtimeSinceStartup();
    LogInfo("[BFNSDK][Ads] Initial delay before interstitial request " + engine::FormatInvariant(interstitialRequestAt) +
            " seconds");
    // The delay is read anew each frame, so a configuration update changes a wait in progress: if
    // 30 seconds become 12 after 5 have passed, 7 are left. A delay of zero or less requests
    // without waiting.
    while (engine::Time::realtimeSinceStartup() - start < static_cast<double>(interstitialRequestAt))
        co_await engine::NextFrame{};
    RequestInterstitial();
}

engine::Routine AdManager::InitialRewardedRequest() {
    const double start = engine::Time::realtimeSinceStartup();
    LogInfo("[BFNSDK][Ads] Initial delay before rewarded video request " + engine::FormatInvariant(rewardedRequestAt) +
            " seconds");
    // Runs beside the interstitial routine with a delay of its own, so neither request waits for
    // the other.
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

bool AdManager::HasCachedInterstitial() const {
    if (!initialized || !interstitialSelector) return false;
    const AdUnitList& units = interstitialSelector->Select(nullptr);
    // Only the selector's first candidate is asked: if it is not loaded the answer is false,
    // whatever stands behind it.
    return !units.empty() && units.front()->IsLoaded();
}

bool AdManager::HasCachedRewardedVideo() const {
    if (!initialized || !rewardedVideoSelector) return false;
    const AdUnitList& units = rewardedVideoSelector->Select(nullptr);
    return !units.empty() && units.front()->IsLoaded();
}

void AdManager::RequestInterstitial() {
    if (!initialized) {
        LogWarning("[BFNSDK][Ads] RequestInterstitial was called before initialization completed");
        return;
    }
    // Loops over a copy, so a load that leads to a change of the list cannot upset the iteration.
    // Child slots are not loaded here; their parent's OnLoaded does that.
    for (const auto& loader : AdSlotLoaderList(rootInterstitialLoaders)) loader->Load();
}

void AdManager::RequestRewardedVideo() {
    if (!initialized) {
        LogWarning("[BFNSDK][Ads] RequestRewardedVideo was called before initialization completed");
        return;
    }
    for (const auto& loader : AdSlotLoaderList(rootRewardedVideoLoaders)) loader->Load();
}

void AdManager::OnSessionStart() {
    // Only the roots need it here, as a child's limit is reset each time its parent loads.
    for (const auto& loader : rootInterstitialLoaders) loader->ResetRequestLimit();
    for (const auto& loader : rootRewardedVideoLoaders) loader->ResetRequestLimit();
}

void AdManager::OnApplicationPause(bool pause, float /*duration*/) {
    // Expiry is checked on return to the foreground, when ads may have aged unseen during the
    // pause.
    if (!pause) CheckExpiredAds();
}

void AdManager::CheckExpiredAds() {
    if (!adProvider) return;
    // Both this list and each unit list below are copies, so a unit that reacts to its expiry by
    // loading again may change the originals during the loop.
    AdSlotLoaderList roots = rootInterstitialLoaders;
    roots.insert(roots.end(), rootRewardedVideoLoaders.begin(), rootRewardedVideoLoaders.end());
    for (const auto& loader : roots) {
        if (!loader->AdSlotLayout()) continue;
        for (const auto& unit : AdUnitList(loader->AdSlotLayout()->AdUnits())) unit->CheckIfExpired();
    }
    if (fakeAdProvider) fakeAdProvider->CheckIfAdsExpired();
}

std::shared_ptr<FakeAdProvider> AdManager::CreateFakeAdProvider() { return std::make_shared<FakeAdProvider>(); }

void AdManager::ShowBanner() { ShowBanner(bannerController->GetBannerPosition()); }

// Records the wish and the position first, so they outlast an early return: before initialisation
// BringUp acts on them, and during suppression UnsuppressBanner does.
void AdManager::ShowBanner(BannerPosition bannerPosition) {
    LogInfo("[BFNSDK][Ads] ShowBanner(" + BannerPositionName(bannerPosition) + ")");
    bannerShouldBeShown = true;
    bannerController->SetBannerPosition(bannerPosition);
    if (!initialized) return;
    if (!bannerController->BannerEnabled()) {
        LogInfo("[BFNSDK][Ads] Banners are disabled by controller");
        return;
    }
    // Set even while the banner is suppressed, so it tells that a banner is wanted and enabled,
    // not that one is on screen.
    isShowingBanner = true;
    if (bannerShouldBeSuppressed) return;
    const auto& config = adsConfigManager->Config();
    // Kept in a member because the impression event reports it later; without a configuration it
    // is -1. The position below is read back from the controller, which therefore has the last
    // word.
    bannerCpmFloor = config ? config->BannerCpmFloor : -1.0f;
    adProvider->ShowBanner(bannerController->GetBannerPosition(), bannerCpmFloor);
}

void AdManager::HideBanner() {
    LogInfo("[BFNSDK][Ads] HideBanner()");
    bannerShouldBeShown = false;
    isShowingBanner = false;
    if (initialized) adProvider->HideBanner();
}

// Hides the banner but leaves bannerShouldBeShown alone, so that UnsuppressBanner can bring it
// back. Show, suppress, hide, unsuppress ends without a banner, because HideBanner withdrew the
// wish in between.
void AdManager::SuppressBanner() {
    bannerShouldBeSuppressed = true;
    if (initialized && bannerShouldBeShown) adProvider->HideBanner();
}

void AdManager::UnsuppressBanner() {
    bannerShouldBeSuppressed = false;
    // Goes through ShowBanner again, so the controller may refuse by now and the floor is taken
    // from the current configuration.
    if (initialized && bannerShouldBeShown) ShowBanner();
}

// Before BringUp has made the provider the answer is Banner.
BannerType AdManager::GetBannerType() const { return adProvider ? adProvider->GetBannerType() : BannerType::Banner; }

bool AdManager::DebugLogsEnabled() const { return engine::StoredSettings::GetInt(EnableDebugLogsKey, 0) == 1; }
void AdManager::SetDebugLogsEnabled(bool enabled) { engine::StoredSettings::SetInt(EnableDebugLogsKey, enabled ? 1 : 0); }

void AdManager::ShowMediationDebugger() {
    if (adProvider) adProvider->ShowMediationDebugger();
}

void AdManager::ShowDebugScreen() { DebugScreen::Show(this); }

// The side providers are searched first, so one that shares the main provider's name wins. The
// match is exact, and a name nobody carries gives null, which the two callers log and pass on.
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
    // With a four-digit year the text takes 23 characters, which leaves room for the terminating
    // null; snprintf would cut a longer one short.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second(), utc.Millisecond());
    return text;
}

// A loaded banner is counted as an impression: each load updates the crash metadata, sends the
// event with the floor last asked for, reports the revenue and raises BannerAdWasShown.
void AdManager::AdProvider_BannerAdLoaded(const AdInfo& adInfo) {
    proxy->SetCrashMetadata("ad_type", "banner");
    proxy->SetCrashMetadata("banner_ts", TimestampForCrashMetadata());
    proxy->SetCrashMetadata("banner_network", adInfo.NetworkName);
    proxy->SetCrashMetadata("banner_creative_id", adInfo.CreativeId);
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("cpm_floor", bannerCpmFloor);
    LogEvent(AnalyticEvents::AdImpressionBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo));
    ProcessAdRevenue(adInfo, adProvider->Name(), "banner");
    // Banners have no placement, so it is empty; the arguments are built only when someone
    // listens.
    if (BannerAdWasShown.HasHandlers()) BannerAdWasShown.Raise(AdWasShownEventArgs{"", {adInfo}});
}

void AdManager::AdProvider_BannerAdClicked(const AdInfo& adInfo) {
    LogEvent(AnalyticEvents::AdClickBanner, AnalyticsHelper::SetAdInfoAnalyticsPayload(nullptr, adInfo));
}

// Passes on what one impression earned, not the CPM: 0.002 stands for a fifth of a cent.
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

// Null is ignored here and in the setters below, which keeps the pointers usable without a check.
// The controller's own Init is called from AdManager::Init, so a replacement has to be set before
// that to receive it.
void AdManager::SetInterstitialController(std::shared_ptr<IInterstitialController> controller) {
    if (controller) interstitialController = std::move(controller);
}
void AdManager::SetAdBlocker(std::shared_ptr<IAdBlocker> blocker) {
    if (blocker) adBlocker = std::move(blocker);
}
void AdManager::SetBannerController(std::shared_ptr<IBannerController> controller) {
    if (controller) bannerController = std::move(controller);
}
// The factory is used once, when BringUp creates the main provider; one set after that has no
// effect.
void AdManager::SetAdProviderFactory(std::shared_ptr<IAdProviderFactory> factory) {
    if (factory) adProviderFactory = std::move(factory);
}

}  // namespace bfn
