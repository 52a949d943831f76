#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/providers/max/amazon_sdk.h"
#include "sdk/ads/providers/max/max_amazon_helper.h"
#include "sdk/ads/providers/max/max_sdk.h"

namespace bfn {

struct AdUnitData;

// The main mediation provider, over the AppLovin MAX SDK: units of the
// mediation "max" load, expire and show through it, and it owns the app's
// one banner. Configuration is read from the ad manager at each use, so a
// remote update applies at once. Every SDK callback is handled inside a
// guard that logs what it throws; the end of a show still runs after a
// failing listener, so a show never stays open. Main thread only.
class MAXAdProvider final : public AdProvider {
public:
    static constexpr const char* ProviderName = "max";
    // The extra parameter that carries a CPM floor.
    static constexpr const char* MaxCpmFloorKey = "jC7Fp";
    static constexpr const char* MaxDisableAutoRetriesKey = "disable_auto_retries";
    static constexpr const char* DisableB2BAdUnitIdsKey = "disable_b2b_ad_unit_ids";
    static constexpr const char* RetryEnabledKey = "retry_enabled";
    static constexpr const char* SequentialLoadingEnabledKey = "sequential_loading_enabled";

    explicit MAXAdProvider(std::shared_ptr<IMaxSdk> sdk = MaxSdk::Instance(),
                           std::shared_ptr<IAmazonSdk> amazonSdk = AmazonSdk::Instance());
    ~MAXAdProvider() override;

    std::string Name() const override { return ProviderName; }
    // Completes once the SDK says it is initialised; no time-out.
    engine::Task<> Init(AdManager& adManager) override;
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void CheckIfInterstitialExpired(const std::string& adUnitId, IAdUnit& adUnit) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                              std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) override;
    void CheckIfRewardedVideoExpired(const std::string& adUnitId, IAdUnit& adUnit) override;
    void ShowBanner(BannerPosition bannerPosition, float cpmFloor = -1.0f) override;
    void HideBanner() override;
    BannerType GetBannerType() const override;
    void ShowMediationDebugger() override;

    // The ids the SDK is initialised with: none when selective init is off
    // (every unit of the app), else the "max" units of the interstitial then
    // the rewarded slots, in order and repeats kept, and the banner id.
    std::optional<std::vector<std::string>> AdUnitsToInit() const;
    // Asks the SDK not to load back to back the "max" units whose
    // "sequential_loading_enabled" is false.
    void DisableSequentialLoadingForAdUnits();

    static AdInfo ConvertAdInfo(const std::optional<std::string>& adUnitId,
                                const std::optional<MaxSdkAdInfo>& maxAdInfo);
    static ErrorInfo ConvertErrorInfo(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& errorInfo);

    const std::optional<std::string>& CurrentBannerAdUnit() const { return currentBannerAdUnit; }
    bool BannerCreated() const { return bannerCreated; }
    BannerPosition BannerCreatedForPosition() const { return bannerCreatedForPosition; }
    float BannerCachedCpmFloor() const { return bannerCachedCpmFloor; }
    bool RewardedVideoResult() const { return rewardedVideoResult; }
    bool IsShowingInterstitial() const { return static_cast<bool>(interstitialCallback); }
    bool IsShowingRewardedVideo() const { return static_cast<bool>(rewardedVideoCallback); }
    const MAXAmazonHelper* Amazon() const { return amazon.get(); }

private:
    engine::Task<> InitAsync(AdManager& adManager);
    void SubscribeAdCallbacks();
    // The "max" entries of the interstitial then the rewarded slot layouts.
    std::vector<const AdUnitData*> MaxAdUnits() const;
    std::optional<std::string> BannerID() const;

    void OnInterstitialLoadedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnInterstitialLoadFailedEvent(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& error);
    void OnInterstitialAdFailedToDisplayEvent(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& error,
                                              const std::optional<MaxSdkAdInfo>& info);
    void OnInterstitialDisplayedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnInterstitialClickedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnInterstitialHiddenEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdLoadedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdLoadFailedEvent(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& error);
    void OnRewardedAdFailedToDisplayEvent(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& error,
                                          const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdDisplayedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdClickedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdReceivedRewardEvent(const std::optional<std::string>& adUnitId, const MaxSdkReward& reward,
                                         const std::optional<MaxSdkAdInfo>& info);
    void OnRewardedAdHiddenEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnBannerAdLoadedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);
    void OnBannerAdLoadFailedEvent(const std::optional<std::string>& adUnitId, const MaxSdkErrorInfo& error);
    void OnBannerAdClickedEvent(const std::optional<std::string>& adUnitId, const std::optional<MaxSdkAdInfo>& info);

    // Each ends the show on screen, when there is one, exactly once.
    void RunInterstitialCallback();
    void RunRewardedVideoCallback();

    std::shared_ptr<IMaxSdk> sdk;
    std::shared_ptr<IAmazonSdk> amazonSdk;
    std::optional<std::string> currentBannerAdUnit;
    bool bannerCreated = false;
    BannerPosition bannerCreatedForPosition = BannerPosition::Top;
    float bannerCachedCpmFloor = -1.0f;
    engine::TaskCompletionSource<bool> initTCS;
    std::unique_ptr<MAXAmazonHelper> amazon;
    std::function<void()> interstitialCallback;
    std::function<void()> rewardedVideoCallback;
    bool rewardedVideoResult = false;
    engine::SubscriptionSet sdkSubscriptions;
};

}  // namespace bfn
