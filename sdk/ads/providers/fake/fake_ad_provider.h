#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/core/slots/ad_slot_layout.h"

namespace bfn {

class FakeAdScreen;

// One fake interstitial and one fake rewarded ad, shown as a panel with
// buttons, so testers can run the whole ad flow without a network. It runs
// beside the real providers in every build; its ads take part only while
// the host is in debug mode and the stored switch is on (the fake selectors
// put them first then). It never reports a load failure. Main thread only.
class FakeAdProvider final : public AdProvider {
public:
    static constexpr bool EnabledByDefault = false;
    static constexpr const char* EnabledPrefsKey = "BFN_AdManager_FakeAds_Enabled";
    static constexpr const char* AutoLoadPrefsKey = "BFN_AdManager_FakeAds_AutoLoad";
    static constexpr const char* FakeInterstitialAdUnit = "fake_interstitial_adunit";
    static constexpr const char* FakeRewardedAdUnit = "fake_rewarded_adunit";
    static constexpr const char* FakeInterstitialCreative = "fake_interstitial_creative";
    static constexpr const char* FakeRewardedCreative = "fake_rewarded_creative";
    static constexpr const char* ProviderName = "fake";
    // A placement before the ad manager has announced any show.
    static constexpr const char* NoPlacement = "No Data";
    static constexpr const char* FailedToShowMessage =
        "[BFNSDK][Ads][Fake] Failed to show fake ad screen. Failed to load prefab";

    ~FakeAdProvider() override;

    // Also the network name of every fake ad.
    std::string Name() const override { return ProviderName; }
    // The host's debug mode; false before Init.
    bool IsAllowed() const;
    // The stored switch (1 is on); writing stores 1 or 0.
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);
    // Whether the fake ads load by themselves, at start and after each show
    // or expiry (stored, 1 is on, default on). Switching it on loads both.
    static bool AutoLoad();
    void SetAutoLoad(bool autoLoad);

    // Makes the two fake units (loaded when AutoLoad is on) and follows the
    // manager's show announcements; done at once.
    engine::Task<> Init(AdManager& adManager) override;
    // Ids, floors and settings are not used: there is one fake ad per kind.
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                              std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) override;
    std::shared_ptr<IAdSlotLayout> InterstitialAdSlotLayout() override { return interstitialAdSlot; }
    std::shared_ptr<IAdSlotLayout> RewardedVideoAdSlotLayout() const { return rewardedVideoAdSlot; }

    // Loads the fake ad of the kind; one already loaded is only logged.
    void LoadInterstitial();
    void LoadRewardedVideo();
    // Ends a loaded fake ad whose expiry was asked for, and loads it again a
    // second of game time later; a flag set while its ad is not loaded waits.
    // The ad manager calls this after checking the real units.
    void CheckIfAdsExpired();

    // The fake unit of the kind; none before Init.
    std::shared_ptr<IAdUnit> InterstitialUnit() const;
    std::shared_ptr<IAdUnit> RewardedVideoUnit() const;
    const AdUnitList& Interstitials() const { return *interstitials; }
    const AdUnitList& RewardedVideos() const { return *rewardedVideos; }

    // A fake ad of the unit and creative: network "fake", revenue 0.
    static AdInfo CreateAdInfo(const std::string& adUnitId, const std::string& creativeId);

    // Asked by a tester; cleared by the check that expires the ad.
    bool IsInterstitialExpired = false;
    bool IsRewardedVideoExpired = false;
    // The placements of the last shows the ad manager announced.
    std::string currentInterstitialPlacement = NoPlacement;
    std::string currentRewardedPlacement = NoPlacement;

private:
    std::shared_ptr<IAdUnit> MakeUnit(bool rewarded);
    // The screen from its template, or none (logged, the show failed).
    FakeAdScreen* CreateScreen();
    void CloseInterstitial();
    void CloseRewardedVideo(bool rewarded);
    engine::Routine RequestInterstitialLater();
    engine::Routine RequestRewardedVideoLater();

    std::shared_ptr<AdUnitList> interstitials = std::make_shared<AdUnitList>();
    std::shared_ptr<AdUnitList> rewardedVideos = std::make_shared<AdUnitList>();
    std::shared_ptr<IAdSlotLayout> interstitialAdSlot;
    std::shared_ptr<IAdSlotLayout> rewardedVideoAdSlot;
    ShowCallback interstitialCallback;
    RewardedShowCallback rewardedCallback;
    engine::Subscription interstitialWillBeShown;
    engine::Subscription rewardedVideoWillBeShown;
};

}  // namespace bfn
