#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/providers/native/plugin_callback_helper.h"

namespace bfn {

// Google ads through the publisher's Google plug-in: two singletons, one
// for interstitials and one for rewarded videos, and JSON messages back to
// the scene object "BrightfenGoogleAdProviderCallbacks". The ad manager
// makes it as its post-bid provider; units of the mediation "google" load
// through it. No banner, no expiry check. Main thread.
class GoogleAdProvider final : public AdProvider {
public:
    static constexpr const char* ProviderName = "google";
    static constexpr const char* CallbackObjectName = "BrightfenGoogleAdProviderCallbacks";
    static constexpr const char* InterstitialClassName = "com.brightfen.googleadprovider.GoogleInterstitialAdProvider";
    static constexpr const char* RewardedVideoClassName = "com.brightfen.googleadprovider.GoogleRewardedVideoAdProvider";

    // On the scene object the plug-in sends its messages to.
    using CallbackHelper = PluginCallbackHelper;

    GoogleAdProvider();
    ~GoogleAdProvider() override;
    GoogleAdProvider(const GoogleAdProvider&) = delete;
    GoogleAdProvider& operator=(const GoogleAdProvider&) = delete;

    std::string Name() const override { return ProviderName; }
    // Makes the callback object; no plug-in call, nothing waited for.
    engine::Task<> Init(AdManager& adManager) override;
    // A plug-in that cannot be reached (no class, a failing call) makes the
    // request fail to load and the show fail to display, with its error's
    // text, so the unit goes on.
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                              std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) override;

    // One plug-in message; its "action" is matched exactly.
    void ProcessCallback(const std::string& json);
    // "adunit_id" and "network_name" must be there (empty when not text);
    // "creative_id" reads "null" and "revenue" -1 when absent.
    static AdInfo ConvertAdInfo(const engine::Json& payload);
    // "adunit_id" must be there; "error_message" is empty unless text.
    static ErrorInfo ConvertErrorInfo(const engine::Json& payload);

private:
    void CompleteInterstitial();
    void CompleteRewardedVideo();
    // Calls the method on the class's singleton, releasing both handles.
    template <typename... Args>
    static void CallSingleton(const char* className, const char* method, Args&&... args);
    void CreateCallbackHelper();

    ShowCallback interstitialCallback;
    bool rewardedVideoResult = false;
    RewardedShowCallback rewardedVideoCallback;
    engine::Ref<CallbackHelper> callbackHelper;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace bfn
