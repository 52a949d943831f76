#pragma once

#include <memory>
#include <string>

#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/providers/max/amazon_sdk.h"
#include "sdk/ads/providers/max/max_sdk.h"

namespace bfn {

class IAdManager;
struct AmazonSettings;

// Adds Amazon bids to the MAX provider: the first interstitial load of the
// run and every banner the provider creates ask Amazon, and the answer (a
// bid or an error) is handed to MAX as a local extra parameter of the unit
// it was asked for. Rewarded ads get no bid. Main thread only.
class MAXAmazonHelper {
public:
    static constexpr const char* AdResponseKey = "amazon_ad_response";
    static constexpr const char* AdErrorKey = "amazon_ad_error";
    static constexpr int BannerWidth = 320;
    static constexpr int BannerHeight = 50;
    static constexpr int LeaderboardWidth = 728;
    static constexpr int LeaderboardHeight = 90;

    explicit MAXAmazonHelper(IAdManager& adManager, std::shared_ptr<IMaxSdk> maxSdk = MaxSdk::Instance(),
                             std::shared_ptr<IAmazonSdk> amazonSdk = AmazonSdk::Instance());

    // Starts Amazon with the configured key; with the logs on, its logging
    // and test mode too. Without a key, or when Amazon refuses, it stays
    // off for the run.
    void Init(bool enableLogs);
    // Called after every MAX interstitial load; asks once per run.
    void LoadInterstitial(const std::string& adUnitId);
    // Called each time the MAX banner is (re)created.
    void CreateBanner(const std::string& bannerAdUnitId, BannerType bannerType);

    bool AmazonSdkInitialized() const { return amazonSdkInitialized; }
    bool IsFirstInterstitialLoad() const { return isFirstInterstitialLoad; }
    const std::shared_ptr<ApsAdRequest>& BannerAdRequest() const { return bannerAdRequest; }

private:
    // The "amazon" block of the current configuration; none without one.
    const AmazonSettings* Settings() const;

    IAdManager& adManager;
    std::shared_ptr<IMaxSdk> maxSdk;
    std::shared_ptr<IAmazonSdk> amazonSdk;
    bool amazonSdkInitialized = false;
    bool isFirstInterstitialLoad = true;
    // The last banner request, kept so that it outlives the call that made it.
    std::shared_ptr<ApsAdRequest> bannerAdRequest;
    std::shared_ptr<const ApsAdNetworkInfo> adNetworkInfo;
};

}  // namespace bfn
