/*
 * Serves interstitials and rewarded videos from the creatives in remote configuration, playing
 * video files downloaded beforehand. A request chooses a creative whose file is present and raises
 * the loaded or failed event; a show plays that choice, and the player's callbacks lead to the
 * click, hidden and failure events and to the caller's callback. Each ad kind keeps its own choice
 * and callback, but both share the player, the rotation counter and the id of the creative being
 * shown. Init must come first, since without a downloader no creative can be chosen. A
 * configuration update discards choices that are no longer listed.
 */
#include "sdk/ads/providers/brightfen/brightfen_ad_provider.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/core/units/interstitial_ad_unit.h"
#include "sdk/ads/providers/brightfen/video_downloader.h"
#include "sdk/ads/providers/brightfen/video_player.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// Reported when a request finds nothing to load; the text below is for a show that has nothing to
// play.
constexpr const char* NoSuitableCreative = "No suitable creative available";
constexpr const char* NoValidCreative = "No valid creative selected";

// Remote configuration's texts as log lines may carry them: a control
// character cannot forge or break a line.
std::string Shown(const std::string& text) { return engine::EscapeForLog(text); }

std::string Quoted(const std::string& text) { return "\"" + Shown(text) + "\""; }

// Runs an outcome's callback once; what it throws goes to the engine's log,
// so the events that follow still reach the units.
template <typename Callback, typename... Args>
void RunGuarded(const Callback& callback, Args&&... args) {
    // Callers may pass no callback, and calling an empty std::function would throw.
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

}  // namespace

// The weighted draw goes through a member, called with 0 and the sum of the weights; by default it
// uses the engine's random range.
BrightfenAdProvider::BrightfenAdProvider()
    : drawWeight([](float min, float max) { return engine::Random::Range(min, max); }) {}

// Defaulted here, where VideoPlayer is a complete type, as destroying a unique_ptr to it requires.
BrightfenAdProvider::~BrightfenAdProvider() = default;

bool BrightfenAdProvider::IsConfigured() const { return BrightfenAdsConfig::IsConfigured(AdsConfig().get()); }

std::shared_ptr<IAdUnitSettings> BrightfenAdProvider::MakeUnitSettings() {
    // The id is worked out on each call, not fixed at creation, so it turns empty or comes back as
    // configuration changes. The lambda holds this provider by plain pointer.
    return std::make_shared<AdUnitSettings>(
        [this] { return IsConfigured() ? std::string(ConfiguredAdUnitId) : std::string(); });
}

engine::Task<> BrightfenAdProvider::Init(AdManager& manager) {
    // Awaited first: the lines below already use proxy and subscribe through it.
    co_await AdProvider::Init(manager);
    // The handler tests for the downloader, which does not exist until two lines further down.
    remoteConfigUpdated = proxy->RemoteConfig()->AddUpdatedHandler([this] { OnRemoteConfigUpdated(); });
    sessionStarted = proxy->AddSessionStartedHandler([this] { OnSessionStart(); });
    videoDownloader = std::make_shared<VideoDownloader>(manager, proxy);
    videoPlayer = std::make_unique<VideoPlayer>(manager);

    auto interstitial = std::make_shared<InterstitialAdUnit>(*this, manager.GetAnalyticsHelper(), manager.Stats(),
                                                             UnitTag, MakeUnitSettings());
    // The floor is a constant -1, and the request methods only log the floor they are given, so it
    // has no part in choosing a creative. The floor provider refers to its unit by plain pointer
    // and so does not keep it alive.
    interstitial->SetCpmFloorProvider(std::make_shared<SimpleCpmFloorProvider>([] { return -1.0f; }, interstitial.get()));
    interstitialAdUnits->push_back(std::move(interstitial));
    auto rewarded = std::make_shared<RewardedVideoAdUnit>(*this, manager.GetAnalyticsHelper(), manager.Stats(), UnitTag,
                                                          MakeUnitSettings());
    rewarded->SetCpmFloorProvider(std::make_shared<SimpleCpmFloorProvider>([] { return -1.0f; }, rewarded.get()));
    rewardedAdUnits->push_back(std::move(rewarded));

    interstitialAdSlotLayout = std::make_shared<ProxyAdSlotLayout>(interstitialAdUnits);
    rewardedAdSlotLayout = std::make_shared<ProxyAdSlotLayout>(rewardedAdUnits);
    Log::Info("[BFNSDK][Ads][Brightfen] Initialized BrightfenAdProvider");
    // Set only once the units and both slot layouts are in place.
    SetInitialized(true);
    videoDownloader->StartPreDownloadingVideos();
}

// Chooses among the configured creatives whose videos are already downloaded, by weight or in
// rotation, and returns a copy. Gives nothing when there is no configuration, no downloader or no
// finished download.
std::optional<BrightfenCreative> BrightfenAdProvider::SelectCreativeByProbability() {
    // Held for the whole method, because the pointers gathered below point into this
    // configuration.
    const auto config = AdsConfig();
    const std::vector<BrightfenCreative>* creatives = BrightfenAdsConfig::ConfiguredCreatives(config.get());
    if (!creatives || !videoDownloader) return std::nullopt;
    std::vector<const BrightfenCreative*> available;
    for (const BrightfenCreative& creative : *creatives)
        if (!creative.VideoUrl.empty() && videoDownloader->IsDownloaded(creative.VideoUrl)) available.push_back(&creative);
    if (available.empty()) return std::nullopt;

    std::size_t index = 0;
    if (config->BrightfenAds->Interstitials->EnableProbability) {
        float total = 0.0f;
        // Only downloaded creatives count towards the total, so the weight of a missing one is in
        // effect spread over the rest in proportion.
        for (const BrightfenCreative* creative : available) total += creative->Probability;
        const float draw = drawWeight(0.0f, total);
        Log::Info("[BFNSDK][Ads][Brightfen] Selected brightfen ad by probability " + engine::FormatInvariant(draw) +
                  " from (0, " + engine::FormatInvariant(total) + ") range");
        // Stands if no running sum reaches the draw, for instance when the draw lies above the
        // total.
        index = available.size() - 1;
        float sum = 0.0f;
        for (std::size_t i = 0; i < available.size(); ++i) {
            sum += available[i]->Probability;
            // Picks the first creative whose running sum reaches the draw: with weights 1, 3 and
            // 6, a draw of 3.5 passes 1 and stops at 4, the second. A draw of 0 takes the first
            // one, even if its weight is 0.
            if (draw <= sum) {
                index = i;
                break;
            }
        }
    } else {
        Log::Info("[BFNSDK][Ads][Brightfen] Selected brightfen ad by index " + std::to_string(selectCreativeCounter));
        // The counter serves both ad kinds, so an interstitial request also moves the rotation on
        // for rewarded videos.
        index = static_cast<std::size_t>(selectCreativeCounter);
        // Wraps rather than overflows; the cycle restarts after 2^31 choices.
        selectCreativeCounter =
            selectCreativeCounter == std::numeric_limits<std::int32_t>::max() ? 0 : selectCreativeCounter + 1;
    }
    // Brings the rotation counter into range: 7 with three creatives gives 1, the second. Since
    // the list grows with each download, the same counter can then point elsewhere. A weighted
    // index is already in range and stays as it is.
    index %= available.size();

    // The candidate list is built only when there is a verbose handler to take it; the chosen one
    // is marked with ">".
    if (const ILogHandler* verbose = Log::Logger()->Verbose()) {
        for (std::size_t i = 0; i < available.size(); ++i) {
            verbose->Log(std::string("[BFNSDK][Ads][Brightfen]  ") + (i == index ? ">" : " ") + " " +
                         Shown(available[i]->Id) + " " + Shown(available[i]->VideoUrl) + " " + engine::FormatInvariant(available[i]->Probability));
        }
    }
    // A copy, so the choice stays usable after a later configuration replaces this one.
    return *available[index];
}

// Asks the downloader again rather than relying on the earlier selection, and covers the empty
// choice too.
bool BrightfenAdProvider::IsPlayable(const std::optional<BrightfenCreative>& creative) const {
    return creative && !creative->VideoUrl.empty() && videoDownloader && videoDownloader->IsDownloaded(creative->VideoUrl);
}

AdInfo BrightfenAdProvider::MakeAdInfo(const std::string& adUnitId, const std::string& creativeId,
                                       double revenue) const {
    AdInfo info;
    info.AdUnitId = adUnitId;
    info.NetworkName = ProviderName;
    info.CreativeId = creativeId;
    info.Revenue = revenue;
    return info;
}

void BrightfenAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                              std::shared_ptr<IAdUnitSettings> /*settings*/) {
    Log::Info("[BFNSDK][Ads][Brightfen] Request interstitial " + Quoted(adUnitId) +
              " cpm: " + engine::FormatInvariant(cpmFloor));
    const auto config = AdsConfig();
    if (config && config->BrightfenAds && config->BrightfenAds->Interstitials) {
        const std::int32_t limit = config->BrightfenAds->Interstitials->PerSessionImpressionLimit;
        // A limit of 0 or less means no limit. With a limit of 3, requests are refused once three
        // shows have been counted. The test comes before the selection, so a refused request
        // neither advances the rotation nor replaces the creative chosen earlier.
        if (limit > 0 && interstitialImpressionsThisSession >= limit) {
            Log::Info("[BFNSDK][Ads][Brightfen] Session impression limit reached: " +
                      std::to_string(interstitialImpressionsThisSession) + " >= " + std::to_string(limit));
            InterstitialAdFailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, "Session impression limit reached"});
            return;
        }
    }
    // Replaces the previous choice even when nothing is found, so a failed request leaves no older
    // creative behind.
    selectedInterstitialCreative = SelectCreativeByProbability();
    if (IsPlayable(selectedInterstitialCreative)) {
        InterstitialAdLoaded.Raise(MakeAdInfo(adUnitId, selectedInterstitialCreative->Id, InterstitialRevenue));
    } else {
        InterstitialAdFailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, NoSuitableCreative});
    }
}

// Works like the interstitial request but has no session limit, and keeps its choice in a separate
// member.
void BrightfenAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                                               std::shared_ptr<IAdUnitSettings> /*settings*/) {
    Log::Info("[BFNSDK][Ads][Brightfen] Request rewarded video " + Quoted(adUnitId) +
              " cpm: " + engine::FormatInvariant(cpmFloor));
    selectedRewardedVideoCreative = SelectCreativeByProbability();
    if (IsPlayable(selectedRewardedVideoCreative)) {
        // The creative just chosen, as for interstitials: the one shown last
        // would describe another ad.
        RewardedAdLoaded.Raise(MakeAdInfo(adUnitId, selectedRewardedVideoCreative->Id, RewardedRevenue));
    } else {
        RewardedAdFailedToLoad.Raise(ErrorInfo{adUnitId, std::nullopt, NoSuitableCreative});
    }
}

// Plays the creative chosen by the last request. Failures found before playback go to
// HandleInterstitialError, later ones come from the player through OnInterstitialErrored. The
// choice is not cleared, so another show without a new request plays the same creative.
void BrightfenAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    try {
        // Empty when a configuration update dropped the choice after the request; a fresh
        // selection can still save the show.
        if (!selectedInterstitialCreative) {
            Log::Info("[BFNSDK][Ads][Brightfen] Selected interstitial creative was invalidated, selecting another one");
            selectedInterstitialCreative = SelectCreativeByProbability();
            if (!selectedInterstitialCreative) {
                HandleInterstitialError(adUnitId, callback, NoValidCreative);
                return;
            }
        }
        // Copied so that the rest of the show does not depend on the member, which a configuration
        // update may reset.
        const BrightfenCreative creative = *selectedInterstitialCreative;
        const std::optional<std::string> localPath =
            videoDownloader ? videoDownloader->LocalPath(creative.VideoUrl) : std::nullopt;
        if (!localPath || !videoPlayer) {
            HandleInterstitialError(adUnitId, callback, NoValidCreative);
            return;
        }
        currentCreativeId = creative.Id;
        Log::Info("[BFNSDK][Ads][Brightfen] Using creative: Id=" + Shown(creative.Id) + ", URL=" +
                  Shown(creative.VideoUrl) + ", RedirectURL=" + Shown(creative.RedirectUrl) +
                  ", CloseDelay=" + engine::FormatInvariant(creative.CloseButtonDelayTime));
        // The unit, the creative id and the callback are stored before Play, because the player's
        // callbacks read them and may find them needed at once.
        currentInterstitialAdUnit = adUnitId;
        interstitialCallback = callback;
        videoPlayer->Play(
            *localPath, creative.RedirectUrl, creative.CloseButtonDelayTime, [this] { OnInterstitialVideoClick(); },
            [this](bool watched) { OnInterstitialClosed(watched); },
            [this](const std::string& message) { OnInterstitialErrored(message); });
        InterstitialAdShown.Raise(MakeAdInfo(adUnitId, currentCreativeId, InterstitialRevenue));
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        // The failure path runs the caller's callback; a later close must not
        // run it again.
        interstitialCallback = nullptr;
        // Reached also when a handler of the shown event throws, not just when Play does.
        HandleInterstitialError(adUnitId, callback, "Error showing interstitial ad");
        return;
    }
    // Counts towards the limit tested in RequestInterstitial. The failure paths above return
    // before it, but an error the player reports later does not take the count back.
    ++interstitialImpressionsThisSession;
}

// Follows the steps of ShowInterstitial, with a reward result for the callback and no impression
// count.
void BrightfenAdProvider::ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) {
    try {
        if (!selectedRewardedVideoCreative) {
            Log::Info("[BFNSDK][Ads][Brightfen] Selected rewarded creative was invalidated, selecting another one");
            selectedRewardedVideoCreative = SelectCreativeByProbability();
            if (!selectedRewardedVideoCreative) {
                HandleRewardedError(adUnitId, callback, NoValidCreative);
                return;
            }
        }
        const BrightfenCreative creative = *selectedRewardedVideoCreative;
        const std::optional<std::string> localPath =
            videoDownloader ? videoDownloader->LocalPath(creative.VideoUrl) : std::nullopt;
        if (!localPath || !videoPlayer) {
            HandleRewardedError(adUnitId, callback, NoValidCreative);
            return;
        }
        currentCreativeId = creative.Id;
        Log::Info("[BFNSDK][Ads][Brightfen] Using creative for rewarded: Id=" + Shown(creative.Id) + ", URL=" +
                  Shown(creative.VideoUrl) + ", RedirectURL=" + Shown(creative.RedirectUrl) +
                  ", CloseDelay=" + engine::FormatInvariant(creative.CloseButtonDelayTime));
        currentRewardedAdUnit = adUnitId;
        rewardedCallback = callback;
        // Cleared for each show, so a reward from the previous video does not carry over;
        // OnRewardedClosed sets the real result.
        hasEarnedReward = false;
        videoPlayer->Play(
            *localPath, creative.RedirectUrl, creative.CloseButtonDelayTime, [this] { OnRewardedVideoClicked(); },
            [this](bool watched) { OnRewardedClosed(watched); },
            [this](const std::string& message) { OnRewardedErrored(message); });
        RewardedAdShown.Raise(MakeAdInfo(adUnitId, currentCreativeId, RewardedRevenue));
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        // Emptied so that a close arriving later finds no callback to run.
        rewardedCallback = nullptr;
        HandleRewardedError(adUnitId, callback, "Error showing rewarded ad");
    }
}

void BrightfenAdProvider::HandleInterstitialError(const std::string& adUnitId, const ShowCallback& callback,
                                                  const std::string& message) {
    // The callback comes before the event here, whereas closing raises its event first. It is
    // guarded, so an exception in it does not keep the event from the units.
    RunGuarded(callback);
    InterstitialAdFailedToDisplay.Raise(ErrorInfo{adUnitId, std::nullopt, message});
}

void BrightfenAdProvider::HandleRewardedError(const std::string& adUnitId, const RewardedShowCallback& callback,
                                              const std::string& message) {
    // A show that failed earns no reward.
    RunGuarded(callback, false);
    RewardedAdFailedToDisplay.Raise(ErrorInfo{adUnitId, std::nullopt, message});
}

void BrightfenAdProvider::OnInterstitialVideoClick() {
    Log::Info("[BFNSDK][Ads][BrightfenAd] Interstitial clicked, opening URL");
    // Only reports the click: the redirect address was handed to the player in Play.
    InterstitialAdClicked.Raise(MakeAdInfo(currentInterstitialAdUnit, currentCreativeId, InterstitialRevenue));
}

void BrightfenAdProvider::OnRewardedVideoClicked() {
    Log::Info("[BFNSDK][Ads][BrightfenAd] Rewarded clicked, opening URL");
    RewardedAdClicked.Raise(MakeAdInfo(currentRewardedAdUnit, currentCreativeId, RewardedRevenue));
}

void BrightfenAdProvider::OnInterstitialClosed(bool /*userWatchedEntireAd*/) {
    // Taken out first: whatever throws below, the callback runs once.
    ShowCallback callback = std::exchange(interstitialCallback, nullptr);
    // Tells who threw. If a handler of the hidden event did, the callback is still owed and runs
    // in the catch block; if the callback itself did, it must not run a second time.
    bool callbackStarted = false;
    try {
        InterstitialAdHidden.Raise(MakeAdInfo(currentInterstitialAdUnit, currentCreativeId, InterstitialRevenue));
        callbackStarted = true;
        if (callback) callback();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        Log::Error(std::string("[BFNSDK][Ads][Brightfen] Error closing interstitial: ") + Shown(e.what()));
        if (!callbackStarted) RunGuarded(callback);
    }
}

// Closes like an interstitial, but passes on whether the video was watched to the end, which alone
// decides the reward.
void BrightfenAdProvider::OnRewardedClosed(bool userWatchedEntireAd) {
    hasEarnedReward = userWatchedEntireAd;
    RewardedShowCallback callback = std::exchange(rewardedCallback, nullptr);
    bool callbackStarted = false;
    try {
        RewardedAdHidden.Raise(MakeAdInfo(currentRewardedAdUnit, currentCreativeId, RewardedRevenue));
        callbackStarted = true;
        if (callback) callback(hasEarnedReward);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        Log::Error(std::string("[BFNSDK][Ads][Brightfen] Error closing rewarded video: ") + Shown(e.what()));
        if (!callbackStarted) RunGuarded(callback, hasEarnedReward);
    }
}

void BrightfenAdProvider::OnInterstitialErrored(const std::string& message) {
    // Guarded separately, so a throwing failure handler cannot prevent the close below, which runs
    // the caller's callback.
    try {
        InterstitialAdFailedToDisplay.Raise(ErrorInfo{currentInterstitialAdUnit, std::nullopt, message});
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // A playback error also ends the show, so the units get the failure event and then the hidden
    // one.
    OnInterstitialClosed(false);
}

void BrightfenAdProvider::OnRewardedErrored(const std::string& message) {
    try {
        RewardedAdFailedToDisplay.Raise(ErrorInfo{currentRewardedAdUnit, std::nullopt, message});
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // False means no reward, however much of the video had played before the error.
    OnRewardedClosed(false);
}

void BrightfenAdProvider::OnRemoteConfigUpdated() {
    Log::Info("[BFNSDK][Ads][Brightfen] Remote config updated");
    // Drops outdated choices; the next show then selects again from the new list, whose videos
    // start downloading below.
    InvalidateExpiredCreatives();
    if (videoDownloader) videoDownloader->StartPreDownloadingVideos();
}

void BrightfenAdProvider::InvalidateExpiredCreatives() {
    const auto config = AdsConfig();
    const std::vector<BrightfenCreative>* creatives = BrightfenAdsConfig::ConfiguredCreatives(config.get());
    // Expects a choice to be present, which both callers test first. Without configured creatives
    // nothing counts as current, so both choices are dropped.
    const auto stillConfigured = [creatives](const std::optional<BrightfenCreative>& selected) {
        if (!creatives) return false;
        for (const BrightfenCreative& creative : *creatives)
            if (creative.Id == selected->Id) return true;
        return false;
    };
    if (selectedInterstitialCreative && !stillConfigured(selectedInterstitialCreative))
        selectedInterstitialCreative.reset();
    if (selectedRewardedVideoCreative && !stillConfigured(selectedRewardedVideoCreative))
        selectedRewardedVideoCreative.reset();
}

void BrightfenAdProvider::OnSessionStart() {
    // Only the impression count starts again; the rotation counter runs on across sessions.
    interstitialImpressionsThisSession = 0;
    Log::Info("[BFNSDK][Ads][Brightfen] Reset session impression counter");
}

}  // namespace bfn
