#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_provider.h"

namespace bfn {

// A main provider without any ad network, for testers: requests are only
// remembered, and the debug operations decide what loads, fails, is clicked
// or expires. Shows end at once, after TestAdDuration, with the events a
// network would raise. It has no banner. Main thread only.
class DummyAdProvider final : public AdProvider {
public:
    static constexpr const char* DefaultName = "dummy";
    static constexpr const char* CustomAdUnitMediation = "dummy";
    // The ids used when no request has named one.
    static constexpr const char* InterstitialAdUnit = "dummy_interstitial";
    static constexpr const char* RewardedVideoAdUnit = "dummy_rewarded";
    static constexpr const char* FailureMessage = "FAILED";
    static constexpr const char* DebugNetworkName = "dummy_network";

    explicit DummyAdProvider(std::string name = DefaultName) : name(std::move(name)) {}
    ~DummyAdProvider() override;

    // The dummy provider initialised last; none before.
    static DummyAdProvider* Instance() { return _instance; }

    // The pause between the end of a show and the caller's callback; none
    // when zero or less.
    std::chrono::duration<double> TestAdDuration{0.001};

    std::string Name() const override { return name; }
    // Ready 10 ms of real time after the call.
    engine::Task<> Init(AdManager& adManager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& adUnit) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                              std::shared_ptr<IAdUnitSettings> settings) override;
    // The callback always gets true, also after a display failure.
    void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) override;
    void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& adUnit) override;
    void ShowBanner(BannerPosition bannerPosition, float cpmFloor = -1.0f) override;
    void HideBanner() override;

    // Loads the ad (a new dummy one for none) under the id, the last
    // requested id, or the fixed one when none was requested.
    void DebugLoadInterstitial(std::optional<AdInfo> adInfo);
    void DebugLoadInterstitial(const std::string& adUnitId, std::optional<AdInfo> adInfo);
    void DebugFailToLoadInterstitial();
    void DebugFailToLoadInterstitial(const std::string& adUnitId);
    // The next interstitial show fails to display.
    void DebugFailedToDisplayInterstitial() { shouldFailToDisplayInterstitial = true; }
    // The next interstitial show also reports a click.
    void DebugInvokeInterstitialAdClickedDuringShow() { shouldInvokeInterstitialAdClicked = true; }
    // The next expiry check of a loaded unit of the id reports it expired.
    void DebugExpireAdUnit(const std::string& adUnitId) { expiredAdUnits.insert(adUnitId); }
    void DebugLoadRewardedVideo(std::optional<AdInfo> adInfo);
    void DebugLoadRewardedVideo(const std::string& adUnitId, std::optional<AdInfo> adInfo);
    void DebugFailToLoadRewardedVideo();
    void DebugFailToLoadRewardedVideo(const std::string& adUnitId);
    void DebugFailedToDisplayRewardedVideo() { shouldFailToDisplayRewarded = true; }
    void DebugInvokeRewardedAdClickedDuringShow() { shouldInvokeRewardedAdClicked = true; }

    const std::optional<std::string>& RequestedInterstitialAdUnitId() const { return requestedInterstitialAdUnitId; }
    const std::optional<std::string>& RequestedRewardedVideoAdUnitId() const { return requestedRewardedVideoAdUnitId; }

private:
    engine::Task<> InitAsync(AdManager& adManager);
    engine::Task<> SimulateInterstitialShow(std::string adUnitId, ShowCallback callback);
    engine::Task<> SimulateRewardedShow(std::string adUnitId, RewardedShowCallback callback);
    engine::Task<> WaitTestAdDuration() const;
    // The stored ad of the id, else the stand-in of an unloaded unit.
    static AdInfo ShownAdInfo(const std::map<std::string, AdInfo>& loaded, const std::string& adUnitId);

    std::string name;
    std::optional<std::string> requestedInterstitialAdUnitId;
    std::map<std::string, AdInfo> interstitialAdInfos;
    bool shouldFailToDisplayInterstitial = false;
    bool shouldInvokeInterstitialAdClicked = false;
    std::optional<std::string> requestedRewardedVideoAdUnitId;
    std::map<std::string, AdInfo> rewardedVideoAdInfos;
    bool shouldFailToDisplayRewarded = false;
    bool shouldInvokeRewardedAdClicked = false;
    std::set<std::string> expiredAdUnits;

    static inline DummyAdProvider* _instance = nullptr;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _instance = nullptr; });
};

}  // namespace bfn
