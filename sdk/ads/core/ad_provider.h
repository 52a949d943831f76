#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/units/ad_unit.h"

namespace bfn {

class AdManager;
class AdsConfig;
class IAdSlotLayout;
class IProxy;

// The one contract of every ad network adapter. Units ask a provider to
// request and show ads by ad unit id and listen to its events; a unit
// ignores events of other ids, so one provider serves many units. Every
// load outcome, impression, click, close, display failure and expiry is
// reported through these events, on the main thread.
class AdProvider {
public:
    using ShowCallback = std::function<void()>;
    using RewardedShowCallback = std::function<void(bool rewarded)>;

    virtual ~AdProvider() = default;

    // Several handlers each, called in subscription order.
    engine::Event<const AdInfo&> InterstitialAdClicked;
    engine::Event<const AdInfo&> InterstitialAdShown;
    engine::Event<const AdInfo&> InterstitialAdHidden;
    engine::Event<const AdInfo&> InterstitialAdLoaded;
    engine::Event<const ErrorInfo&> InterstitialAdFailedToLoad;
    engine::Event<const ErrorInfo&> InterstitialAdFailedToDisplay;
    engine::Event<const std::string&> InterstitialAdExpired;
    engine::Event<const AdInfo&> RewardedAdClicked;
    engine::Event<const AdInfo&> RewardedAdShown;
    engine::Event<const AdInfo&> RewardedAdHidden;
    engine::Event<const AdInfo&> RewardedAdLoaded;
    engine::Event<const ErrorInfo&> RewardedAdFailedToLoad;
    engine::Event<const ErrorInfo&> RewardedAdFailedToDisplay;
    engine::Event<const std::string&> RewardedAdExpired;
    // The main provider's banner impressions and clicks.
    engine::Event<const AdInfo&> BannerAdClicked;
    engine::Event<const AdInfo&> BannerAdLoaded;

    // Set once the network may be asked for ads; units send nothing before.
    virtual bool Initialized() const { return _initialized; }
    virtual void SetInitialized(bool initialized) { _initialized = initialized; }
    // The adapter's fixed name, matched against slot entries and reported
    // as "mediation".
    virtual std::string Name() const = 0;
    // Keeps the manager and its proxy; done at once. Adapters call this
    // first and then start their network.
    virtual engine::Task<> Init(AdManager& adManager);
    // A new unit of this provider for a slot; none before Init. Without
    // settings the unit requests the given id.
    virtual std::shared_ptr<IAdUnit> GetInterstitialAdUnit(const std::string& adUnitId, const std::string& tag,
                                                           std::shared_ptr<IAdUnitSettings> settings);
    virtual std::shared_ptr<IAdUnit> GetRewardedVideoAdUnit(const std::string& adUnitId, const std::string& tag,
                                                            std::shared_ptr<IAdUnitSettings> settings);

    virtual void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                     std::shared_ptr<IAdUnitSettings> settings) = 0;
    // Calls the callback once, when the show has ended.
    virtual void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) = 0;
    virtual void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& adUnit);
    virtual void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                                      std::shared_ptr<IAdUnitSettings> settings) = 0;
    // Calls the callback once, when the show has ended, with whether the
    // reward was earned.
    virtual void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) = 0;
    virtual void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& adUnit);
    virtual void ShowBanner(BannerPosition bannerPosition, float cpmFloor = -1.0f);
    virtual void HideBanner();
    virtual BannerType GetBannerType() const { return BannerType::Banner; }
    virtual void ShowMediationDebugger() {}
    // The slot a provider fills with units of its own; none for most.
    virtual std::shared_ptr<IAdSlotLayout> InterstitialAdSlotLayout() { return nullptr; }

    // The manager's current ads configuration, read on each call; none
    // before Init.
    std::shared_ptr<bfn::AdsConfig> AdsConfig() const;

protected:
    AdManager* adManager = nullptr;
    std::shared_ptr<IProxy> proxy;

private:
    bool _initialized = false;
};

}  // namespace bfn
