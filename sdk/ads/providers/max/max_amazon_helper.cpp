/*
 * Fetches Amazon bids and passes them to MAX as local extra parameters. Nothing is asked until
 * Init has succeeded; from then on the interstitial and banner calls each read the current
 * settings, build a request, attach its handlers and start it. The answer comes back through those
 * handlers, which write the bid or the error to the MAX ad unit the request was made for.
 * Exceptions from Amazon's calls are logged rather than passed to the caller, so a failed bid
 * leaves MAX's own loading alone.
 */
#include "sdk/ads/providers/max/max_amazon_helper.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Amazon's answers arrive from outside: nothing they raise goes back into
// its SDK.
void Guard(const char* what, const std::function<void()>& body) {
    // The body runs before this returns, so callers may capture their locals by reference in it.
    try {
        body();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), std::string("[BFNSDK][Ads] Amazon ") + what + " failed");
    }
}

}  // namespace

// Only stores its collaborators; Amazon is first called in Init. The ad manager is held by
// reference and must outlive this object. One network info object is shared by all requests.
MAXAmazonHelper::MAXAmazonHelper(IAdManager& adManager, std::shared_ptr<IMaxSdk> maxSdk,
                                 std::shared_ptr<IAmazonSdk> amazonSdk)
    : adManager(adManager),
      maxSdk(std::move(maxSdk)),
      amazonSdk(std::move(amazonSdk)),
      adNetworkInfo(std::make_shared<const ApsAdNetworkInfo>(ApsAdNetworkInfo{ApsAdNetwork::MAX})) {}

// Null when there is no configuration or it has no Amazon block. The pointer leads into the
// configuration object, so callers fetch it anew in each call and do not store it.
const AmazonSettings* MAXAmazonHelper::Settings() const {
    const std::shared_ptr<AdsConfig> config = adManager.Config();
    return config && config->AmazonSettings ? &*config->AmazonSettings : nullptr;
}

void MAXAmazonHelper::Init(bool enableLogs) {
    const AmazonSettings* settings = Settings();
    if (!settings || IsNullOrEmpty(settings->AndroidSdkKey)) {
        Log::Warning("[BFNSDK][Ads] Amazon sdk key is null or empty, please double check that it's properly configured");
        return;
    }
    try {
        amazonSdk->Initialize(*settings->AndroidSdkKey);
        if (enableLogs) {
            amazonSdk->EnableLogging(true);
            amazonSdk->EnableTesting(true);
        }
        // Set last, so a throw from any call above, the logging and test switches included, leaves
        // bidding off.
        amazonSdkInitialized = true;
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "[BFNSDK][Ads] Amazon sdk initialization failed");
    }
}

void MAXAmazonHelper::LoadInterstitial(const std::string& adUnitId) {
    if (!amazonSdkInitialized || !isFirstInterstitialLoad) return;
    const AmazonSettings* settings = Settings();
    if (!settings || IsNullOrEmpty(settings->AndroidInterstitialId)) {
        Log::Warning("[BFNSDK][Ads] Amazon interstitial id is null or empty");
        return;
    }
    // Cleared only once an id is found: a load without one leaves the chance to a later load. From
    // here the chance is spent, even if Amazon returns no request or throws.
    isFirstInterstitialLoad = false;
    // A refusing SDK must not fail the MAX request this bid rides on.
    Guard("interstitial bid request", [&] {
        std::shared_ptr<ApsAdRequest> request =
            amazonSdk->CreateInterstitialAdRequest(*settings->AndroidInterstitialId, adNetworkInfo);
        if (!request) return;
        // The handlers own copies of the SDK pointer and the unit id and do not capture this, so
        // an answer may arrive after this call has returned.
        const std::shared_ptr<IMaxSdk> max = maxSdk;
        request->onSuccess = [max, adUnitId](const ApsAdResponse& response) {
            Guard("interstitial bid", [&] {
                max->SetInterstitialLocalExtraParameter(adUnitId, AdResponseKey, response.GetResponse());
            });
        };
        request->onFailedWithError = [max, adUnitId](const ApsAdError& error) {
            Guard("interstitial bid", [&] {
                max->SetInterstitialLocalExtraParameter(adUnitId, AdErrorKey, error.GetAdError());
            });
        };
        // Started after both handlers are in place, so even an immediate answer is delivered.
        request->LoadAd();
    });
}

void MAXAmazonHelper::CreateBanner(const std::string& bannerAdUnitId, BannerType bannerType) {
    if (!amazonSdkInitialized) return;
    const AmazonSettings* settings = Settings();
    // Banner asks for 320x50 with the banner id; any other type asks for 728x90 with the
    // leaderboard id.
    const bool phone = bannerType == BannerType::Banner;
    const std::optional<std::string> slotId =
        settings ? (phone ? settings->AndroidBannerId : settings->AndroidLeaderboardId) : std::nullopt;
    if (IsNullOrEmpty(slotId)) {
        Log::Warning(phone ? "[BFNSDK][Ads] Amazon banner id is null or empty"
                           : "[BFNSDK][Ads] Amazon leaderboard id is null or empty");
        return;
    }
    Guard("banner bid request", [&] {
        // Replaces the request of the previous banner, and becomes null if Amazon returns none.
        bannerAdRequest = amazonSdk->CreateBannerAdRequest(phone ? BannerWidth : LeaderboardWidth,
                                                           phone ? BannerHeight : LeaderboardHeight, *slotId,
                                                           adNetworkInfo);
        if (!bannerAdRequest) return;
        const std::shared_ptr<IMaxSdk> max = maxSdk;
        bannerAdRequest->onFailedWithError = [max, bannerAdUnitId](const ApsAdError& error) {
            Guard("banner bid", [&] { max->SetBannerLocalExtraParameter(bannerAdUnitId, AdErrorKey, error.GetAdError()); });
        };
        bannerAdRequest->onSuccess = [max, bannerAdUnitId](const ApsAdResponse& response) {
            Guard("banner bid", [&] {
                max->SetBannerLocalExtraParameter(bannerAdUnitId, AdResponseKey, response.GetResponse());
            });
        };
        bannerAdRequest->LoadAd();
    });
}

}  // namespace bfn
