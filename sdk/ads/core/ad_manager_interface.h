#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/ad_show_result.h"
#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/delayed_ad_wrapper.h"
#include "sdk/ads/core/guarded_event.h"

namespace bfn {

class AdsConfig;

// The ads module as the game and the host reach it. Main thread only.
class IAdManager {
public:
    using CustomCounter = std::function<int()>;
    using InterstitialRestriction = std::function<bool(const std::string& placementId)>;

    virtual ~IAdManager() = default;

    // Starts the module once; later calls give the same task, which
    // finishes with true when the module is up.
    virtual engine::Task<bool> Init() = 0;
    virtual bool Initialized() const = 0;
    virtual AdStats& Stats() = 0;
    // The current ads configuration; none before the module has one.
    virtual std::shared_ptr<bfn::AdsConfig> Config() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual bool IsShowingBanner() const = 0;

    // Before any interstitial or rewarded ad. Listeners of the show events
    // run one by one; one that throws is logged and the next runs.
    GuardedEvent<const AdWillBeShownEventArgs&> AdWillBeShown;
    // When any interstitial or rewarded show has ended.
    GuardedEvent<const AdWasShownEventArgs&> AdWasShown;

    // The game's counters and checks that the interstitial pacing reads.
    virtual void RegisterCustomCounter(const std::string& key, CustomCounter accessFunc) = 0;
    virtual void UnregisterCustomCounter(const std::string& key) = 0;
    virtual void RegisterCustomInterstitialRestriction(const std::string& analyticsKey,
                                                       InterstitialRestriction restrictionFunc) = 0;
    virtual void UnregisterCustomInterstitialRestriction(const std::string& analyticsKey) = 0;

    GuardedEvent<const AdWillBeShownEventArgs&> InterstitialWillBeShown;
    GuardedEvent<const AdWasShownEventArgs&> InterstitialWasShown;
    // An interstitial is loaded and ready.
    virtual bool HasCachedInterstitial() const = 0;
    virtual void RequestInterstitial() = 0;
    virtual AdShowResult ShowInterstitial(const std::string& placement) = 0;
    // None when the placement may not show one now or nothing is loaded.
    virtual std::shared_ptr<IDelayedAdWrapper> TryGetDelayedInterstitialWrapper(const std::string& placement) = 0;

    GuardedEvent<const AdWillBeShownEventArgs&> RewardedVideoWillBeShown;
    GuardedEvent<const AdWasShownEventArgs&> RewardedVideoWasShown;
    virtual bool HasCachedRewardedVideo() const = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual AdShowResult ShowRewardedVideo(const std::string& placement) = 0;
    virtual std::shared_ptr<IDelayedAdWrapper> TryGetDelayedRewardedWrapper(const std::string& placement) = 0;

    // On each banner impression.
    engine::Event<const AdWasShownEventArgs&> BannerAdWasShown;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual BannerType GetBannerType() const = 0;
    virtual void ShowDebugScreen() = 0;
    // The ad networks' verbose logging, kept as a stored setting.
    virtual bool DebugLogsEnabled() const = 0;
    virtual void SetDebugLogsEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace bfn
