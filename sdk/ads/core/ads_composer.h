#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tasks/task.h"

#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/analytics/crash_reporting/crashlytics_composer.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// Which ad a show is about: its network and the unit that served it.
struct AdInfo {
    std::string network;
    std::string adUnitId;
    std::string creativeId;
};

// What a show request gave. A refused request (another ad is on screen, the
// ad layer's rules refuse the placement) is not shown and its task is
// already finished with false; a shown one's task finishes when the ad is
// over, with whether it counted (for a rewarded video: the reward earned).
struct AdShowResult {
    bool WasShown = false;
    std::optional<bfn::AdInfo> AdInfo;
    std::vector<bfn::AdInfo> Ads;
    engine::Task<bool> Task;

    static AdShowResult Fail() {
        AdShowResult result;
        result.Task = engine::Task<bool>::FromResult(false);
        return result;
    }
};

struct AdWillBeShownEventArgs {
    std::string placement;
    std::string adType;  // "interstitial" or "rewarded"
    std::optional<bfn::AdInfo> adInfo;
};

struct AdWasShownEventArgs {
    std::string placement;
    std::string adType;
    std::optional<bfn::AdInfo> adInfo;
};

// The ad mediation layer as the game reaches it. Main thread only.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    // An ad of that kind is loaded and ready.
    virtual bool HasCachedInterstitial() const = 0;
    virtual bool HasCachedRewardedVideo() const = 0;
    virtual AdShowResult ShowInterstitial(const std::string& placement) = 0;
    virtual AdShowResult ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    // A loaded interstitial or rewarded ad is about to be shown.
    engine::Event<const AdWillBeShownEventArgs&> AdWillBeShown;
    // An ad has been shown.
    engine::Event<const AdWasShownEventArgs&> AdWasShown;
};

// The ads module's place in the host. Until the ad mediation core lands it
// builds nothing and hands out no ad manager, so the game runs without ads.
class AdsComposer : public IHostComposer {
public:
    AdsComposer(std::shared_ptr<IFileDownloader> /*fileDownloader*/, IDateTimeProvider& /*dateTimeProvider*/,
                std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/, ILifecycleEvents& /*lifecycleEvents*/,
                std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/,
                std::shared_ptr<ICrashlytics> /*crashlytics*/,
                std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/,
                std::shared_ptr<ISessionInfoProvider> /*sessionInfoProvider*/, std::shared_ptr<IAnalytics> /*analytics*/) {}

    virtual std::shared_ptr<IAdManager> AdManager() const { return nullptr; }
};

}  // namespace bfn
