#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/subscription.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/core/slots/ad_slot_layout.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_config.h"

namespace bfn {

class VideoDownloader;
class VideoPlayer;

// The publisher's own ad provider: serves the remotely configured video
// creatives as interstitials and rewarded videos, from clips already on the
// device. No auction and no network: a creative is a clip with a
// click-through URL, and every ad it reports earns 0. Main thread only.
class BrightfenAdProvider : public AdProvider {
public:
    enum class AdType { Interstitial = 0, RewardedVideo = 1 };

    static constexpr const char* ProviderName = "brightfen";
    // The id of both units while the provider is configured.
    static constexpr const char* ConfiguredAdUnitId = "brightfen_interstitial";
    static constexpr const char* UnitTag = "default";
    static constexpr double InterstitialRevenue = 0.0;
    static constexpr double RewardedRevenue = 0.0;

    // Draws a weight uniformly from [min, max], both ends included.
    using WeightDraw = std::function<float(float min, float max)>;

    BrightfenAdProvider();
    ~BrightfenAdProvider() override;

    std::string Name() const override { return ProviderName; }
    engine::Task<> Init(AdManager& adManager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                              std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) override;
    std::shared_ptr<IAdSlotLayout> InterstitialAdSlotLayout() override { return interstitialAdSlotLayout; }
    std::shared_ptr<IAdSlotLayout> RewardedAdSlotLayout() { return rewardedAdSlotLayout; }

    // The block, its interstitials and its creatives exist and the list
    // holds at least one creative.
    bool IsConfigured() const;
    // One of the available creatives (configured, with a clip on the
    // device), by weight or in turn; none when there is none.
    std::optional<BrightfenCreative> SelectCreativeByProbability();
    // Replaces the engine's shared generator in the weighted choice.
    void SetWeightDraw(WeightDraw draw) { drawWeight = std::move(draw); }

    // The video player's outcomes.
    void OnInterstitialVideoClick();
    void OnInterstitialClosed(bool userWatchedEntireAd);
    void OnInterstitialErrored(const std::string& message);
    void OnRewardedVideoClicked();
    void OnRewardedClosed(bool userWatchedEntireAd);
    void OnRewardedErrored(const std::string& message);

    const std::shared_ptr<VideoDownloader>& Downloader() const { return videoDownloader; }
    VideoPlayer* Player() const { return videoPlayer.get(); }
    std::int32_t InterstitialImpressionsThisSession() const { return interstitialImpressionsThisSession; }
    const std::string& CurrentCreativeId() const { return currentCreativeId; }
    const std::optional<BrightfenCreative>& SelectedInterstitialCreative() const { return selectedInterstitialCreative; }
    const std::optional<BrightfenCreative>& SelectedRewardedVideoCreative() const {
        return selectedRewardedVideoCreative;
    }

private:
    void OnRemoteConfigUpdated();
    void OnSessionStart();
    void InvalidateExpiredCreatives();
    // The caller's callback first, then the failed-to-display event.
    void HandleInterstitialError(const std::string& adUnitId, const ShowCallback& callback, const std::string& message);
    void HandleRewardedError(const std::string& adUnitId, const RewardedShowCallback& callback,
                             const std::string& message);
    bool IsPlayable(const std::optional<BrightfenCreative>& creative) const;
    AdInfo MakeAdInfo(const std::string& adUnitId, const std::string& creativeId, double revenue) const;
    std::shared_ptr<IAdUnitSettings> MakeUnitSettings();

    std::int32_t interstitialImpressionsThisSession = 0;
    std::int32_t selectCreativeCounter = 0;
    std::string currentCreativeId = "null";
    std::shared_ptr<VideoDownloader> videoDownloader;
    std::unique_ptr<VideoPlayer> videoPlayer;
    WeightDraw drawWeight;

    ShowCallback interstitialCallback;
    std::string currentInterstitialAdUnit;
    std::optional<BrightfenCreative> selectedInterstitialCreative;

    RewardedShowCallback rewardedCallback;
    std::string currentRewardedAdUnit;
    bool hasEarnedReward = false;
    std::optional<BrightfenCreative> selectedRewardedVideoCreative;

    std::shared_ptr<AdUnitList> interstitialAdUnits = std::make_shared<AdUnitList>();
    std::shared_ptr<AdUnitList> rewardedAdUnits = std::make_shared<AdUnitList>();
    std::shared_ptr<IAdSlotLayout> interstitialAdSlotLayout;
    std::shared_ptr<IAdSlotLayout> rewardedAdSlotLayout;
    engine::Subscription remoteConfigUpdated;
    engine::Subscription sessionStarted;
};

}  // namespace bfn
