#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace bfn {

// The load and display failure codes the mediation SDK reports. The numbers
// are fixed here, by this adapter; logs write the names, error records the
// numbers.
enum class MaxErrorCode {
    Unspecified = 1,
    NoFill = 2,
    NetworkError = 3,
    NetworkTimeout = 4,
    AdLoadFailed = 5,
    FullscreenAdNotReady = 6,
};

// "NoFill" and the like; the number for a value without a name.
std::string MaxErrorCodeName(MaxErrorCode code);

// What the SDK tells of one ad; any text may be missing.
struct MaxSdkAdInfo {
    std::optional<std::string> CreativeIdentifier;
    std::optional<std::string> NetworkName;
    // US dollars for this one impression, as the SDK reports it.
    double Revenue = 0.0;
};

struct MaxSdkErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
};

struct MaxSdkReward {
    std::string Label;
    int Amount = 0;
};

// Where the SDK draws its banner.
enum class MaxBannerPosition { TopCenter = 1, BottomCenter = 7 };

// One callback of the SDK. It knows its name so that a test back-end can
// see who listens; otherwise an ordinary multicast event.
template <typename... Args>
class MaxSdkCallback {
public:
    using Handler = std::function<void(Args...)>;
    using SubscribeObserver = std::function<void(std::string_view name)>;

    MaxSdkCallback(const char* name, const SubscribeObserver* observer) : name(name), observer(observer) {}
    MaxSdkCallback(const MaxSdkCallback&) = delete;
    MaxSdkCallback& operator=(const MaxSdkCallback&) = delete;

    engine::NewSubscription Add(Handler handler) {
        if (observer && *observer) (*observer)(name);
        return event.Add(std::move(handler));
    }
    void Remove(engine::EventToken token) { event.Remove(token); }
    void Raise(Args... args) const { event.Raise(std::forward<Args>(args)...); }
    bool HasHandlers() const { return event.HasHandlers(); }
    const char* Name() const { return name; }

private:
    const char* name;
    const SubscribeObserver* observer;
    engine::Event<Args...> event;
};

// The callbacks of the SDK. The ad unit id and the ad info may each be
// missing, as the SDK may leave them out.
class MaxSdkCallbacks {
public:
    using AdUnitId = const std::optional<std::string>&;
    using AdInfo = const std::optional<MaxSdkAdInfo>&;
    using ErrorInfo = const MaxSdkErrorInfo&;
    using AdCallback = MaxSdkCallback<AdUnitId, AdInfo>;
    using LoadFailedCallback = MaxSdkCallback<AdUnitId, ErrorInfo>;
    using DisplayFailedCallback = MaxSdkCallback<AdUnitId, ErrorInfo, AdInfo>;
    using RewardCallback = MaxSdkCallback<AdUnitId, const MaxSdkReward&, AdInfo>;

    MaxSdkCallbacks() = default;
    MaxSdkCallbacks(const MaxSdkCallbacks&) = delete;
    MaxSdkCallbacks& operator=(const MaxSdkCallbacks&) = delete;

    // Told the name of each callback as it gains a listener.
    AdCallback::SubscribeObserver OnSubscribe;

    MaxSdkCallback<> OnSdkInitializedEvent{"OnSdkInitializedEvent", &OnSubscribe};

    struct InterstitialCallbacks {
        explicit InterstitialCallbacks(const AdCallback::SubscribeObserver* o)
            : OnAdLoadedEvent("Interstitial.OnAdLoadedEvent", o),
              OnAdLoadFailedEvent("Interstitial.OnAdLoadFailedEvent", o),
              OnAdDisplayFailedEvent("Interstitial.OnAdDisplayFailedEvent", o),
              OnAdRevenuePaidEvent("Interstitial.OnAdRevenuePaidEvent", o),
              OnAdClickedEvent("Interstitial.OnAdClickedEvent", o),
              OnAdHiddenEvent("Interstitial.OnAdHiddenEvent", o) {}
        AdCallback OnAdLoadedEvent;
        LoadFailedCallback OnAdLoadFailedEvent;
        DisplayFailedCallback OnAdDisplayFailedEvent;
        AdCallback OnAdRevenuePaidEvent;
        AdCallback OnAdClickedEvent;
        AdCallback OnAdHiddenEvent;
    } Interstitial{&OnSubscribe};

    struct RewardedCallbacks {
        explicit RewardedCallbacks(const AdCallback::SubscribeObserver* o)
            : OnAdLoadedEvent("Rewarded.OnAdLoadedEvent", o),
              OnAdLoadFailedEvent("Rewarded.OnAdLoadFailedEvent", o),
              OnAdDisplayFailedEvent("Rewarded.OnAdDisplayFailedEvent", o),
              OnAdRevenuePaidEvent("Rewarded.OnAdRevenuePaidEvent", o),
              OnAdClickedEvent("Rewarded.OnAdClickedEvent", o),
              OnAdReceivedRewardEvent("Rewarded.OnAdReceivedRewardEvent", o),
              OnAdHiddenEvent("Rewarded.OnAdHiddenEvent", o) {}
        AdCallback OnAdLoadedEvent;
        LoadFailedCallback OnAdLoadFailedEvent;
        DisplayFailedCallback OnAdDisplayFailedEvent;
        AdCallback OnAdRevenuePaidEvent;
        AdCallback OnAdClickedEvent;
        RewardCallback OnAdReceivedRewardEvent;
        AdCallback OnAdHiddenEvent;
    } Rewarded{&OnSubscribe};

    struct BannerCallbacks {
        explicit BannerCallbacks(const AdCallback::SubscribeObserver* o)
            : OnAdLoadedEvent("Banner.OnAdLoadedEvent", o),
              OnAdLoadFailedEvent("Banner.OnAdLoadFailedEvent", o),
              OnAdClickedEvent("Banner.OnAdClickedEvent", o) {}
        AdCallback OnAdLoadedEvent;
        LoadFailedCallback OnAdLoadFailedEvent;
        AdCallback OnAdClickedEvent;
    } Banner{&OnSubscribe};
};

// The calls the MAX provider makes of the mediation SDK. A back-end raises
// its callbacks on the main thread. Extra parameters are texts; local extra
// parameters carry objects of another SDK that this one passes on as they
// are.
class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    virtual MaxSdkCallbacks& Callbacks() = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::optional<std::string>& userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetMuted(bool muted) = 0;
    // None initialises every ad unit of the app.
    virtual void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) = 0;

    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    std::any value) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) = 0;
    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual bool IsTablet() = 0;
};

// The mediation SDK in use: the desktop back-end unless a test installs
// another. Main thread only.
struct MaxSdk {
    // Never null.
    static std::shared_ptr<IMaxSdk> Instance();
    // Null puts a fresh desktop back-end in.
    static void SetInstance(std::shared_ptr<IMaxSdk> sdk);

private:
    static inline std::shared_ptr<IMaxSdk> _instance;
    static inline bool _registered = engine::ResetRegistry::Register([] { _instance.reset(); });
};

}  // namespace bfn
