/*
 * Passes request and show calls to two plug-in singletons and turns the plug-in's JSON messages
 * back into ad events. Init creates the scene object that receives the messages; ProcessCallback
 * parses each one, raises the matching event and, when an ad was hidden or failed to display,
 * completes the pending show. The show callbacks and the reward flag wait in members between the
 * show call and that completion. There is one slot per ad kind, so a second show of the same kind
 * replaces the callback of the first.
 */
#include "sdk/ads/providers/google/google_ad_provider.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/providers/native/plugin_message.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

constexpr const char* LogTag = "[BFNSDK][Ads][Google]";

}  // namespace

GoogleAdProvider::GoogleAdProvider() = default;
GoogleAdProvider::~GoogleAdProvider() = default;

engine::Task<> GoogleAdProvider::Init(AdManager& manager) {
    co_await AdProvider::Init(manager);
    CreateCallbackHelper();
    SetInitialized(true);
}

void GoogleAdProvider::CreateCallbackHelper() {
    // Keeps a repeated Init from creating a second object under the same name.
    if (callbackHelper) return;
    engine::SceneObject* object = engine::SceneObject::Create(CallbackObjectName);
    // The plug-in addresses its messages to this object, so it must survive scene changes or later
    // messages would find no receiver.
    engine::SceneManager::DontDestroyOnLoad(object);
    CallbackHelper* helper = object->AddComponent<CallbackHelper>();
    // The lambda belongs to the scene object and can outlive the provider. The weak token expires
    // when the provider's alive member is destroyed, so a late message is ignored instead of
    // reaching a dangling this.
    helper->Callback = [this, token = std::weak_ptr<int>(alive)](const std::string& json) {
        if (!token.expired()) ProcessCallback(json);
    };
    callbackHelper = helper;
}

template <typename... Args>
void GoogleAdProvider::CallSingleton(const char* className, const char* method, Args&&... args) {
    // Nothing is caught here: a class that is not found or a call that throws reaches the calling
    // method, which turns it into the failure event for its own ad kind.
    engine::PluginClassHandle type = engine::PlatformPlugins::FindClass(className);
    engine::PluginObjectHandle instance = type.CallStatic<engine::PluginObjectHandle>("getInstance");
    type.Release();
    instance.Call(method, std::forward<Args>(args)...);
    instance.Release();
}

void GoogleAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                           std::shared_ptr<IAdUnitSettings> /*settings*/) {
    Log::Info(std::string(LogTag) + " Request interstitial \"" + adUnitId + "\" cpm: " + engine::FormatInvariant(cpmFloor));
    try {
        // A normal return says nothing about the load itself; that outcome arrives later through
        // ProcessCallback. The catch covers a call that threw, and raises the same event as a
        // load-failed message.
        CallSingleton(InterstitialClassName, "requestInterstitial", adUnitId, cpmFloor);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Request interstitial \"" + adUnitId + "\" failed: " + e.what());
        PluginMessage::RaiseLogged(InterstitialAdFailedToLoad, PluginMessage::CallFailure(adUnitId, e),
                                   std::string(LogTag) + " OnInterstitialLoadFailedEvent");
    }
}

void GoogleAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    // Stored before the plug-in call, because both the later message and the catch below complete
    // the show through this member. An empty callback is replaced by one that does nothing.
    interstitialCallback = callback ? std::move(callback) : ShowCallback([] {});
    try {
        CallSingleton(InterstitialClassName, "showInterstitial", adUnitId);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Show interstitial \"" + adUnitId + "\" failed: " + e.what());
        PluginMessage::RaiseLogged(InterstitialAdFailedToDisplay, PluginMessage::CallFailure(adUnitId, e),
                                   std::string(LogTag) + " OnInterstitialAdFailedToDisplayEvent");
        // A failed call cannot be relied on to bring a hidden or display-failed message, so the
        // show is ended here or its caller could wait forever. The event goes first, as in
        // ProcessCallback.
        CompleteInterstitial();
    }
}

void GoogleAdProvider::RequestRewardedVideo(const std::string& adUnitId, float cpmFloor,
                                            std::shared_ptr<IAdUnitSettings> /*settings*/) {
    Log::Info(std::string(LogTag) + " Request rewarded video \"" + adUnitId + "\" cpm: " +
              engine::FormatInvariant(cpmFloor));
    try {
        CallSingleton(RewardedVideoClassName, "requestRewardedVideo", adUnitId, cpmFloor);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Request rewarded video \"" + adUnitId + "\" failed: " + e.what());
        PluginMessage::RaiseLogged(RewardedAdFailedToLoad, PluginMessage::CallFailure(adUnitId, e),
                                   std::string(LogTag) + " OnRewardedAdLoadFailedEvent");
    }
}

void GoogleAdProvider::ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) {
    // Reset for each show; otherwise a reward earned in the previous one would be reported for
    // this one.
    rewardedVideoResult = false;
    rewardedVideoCallback = callback ? std::move(callback) : RewardedShowCallback([](bool) {});
    try {
        CallSingleton(RewardedVideoClassName, "showRewardedVideo", adUnitId);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Show rewarded video \"" + adUnitId + "\" failed: " + e.what());
        PluginMessage::RaiseLogged(RewardedAdFailedToDisplay, PluginMessage::CallFailure(adUnitId, e),
                                   std::string(LogTag) + " OnRewardedAdDisplayFailedEvent");
        // The flag was reset above, so a call that fails ends the show with false.
        CompleteRewardedVideo();
    }
}

void GoogleAdProvider::CompleteInterstitial() {
    PluginMessage::CompleteShow(interstitialCallback, std::string(LogTag) + " Interstitial show callback");
}

void GoogleAdProvider::CompleteRewardedVideo() {
    // Passes the flag as it stands now, so the reward message has to be processed before the
    // hidden one for the callback to get true. A reward message that comes later sets a flag which
    // the next show clears.
    PluginMessage::CompleteShow(rewardedVideoCallback, std::string(LogTag) + " Rewarded video show callback",
                                rewardedVideoResult);
}

AdInfo GoogleAdProvider::ConvertAdInfo(const engine::Json& payload) {
    return PluginMessage::ConvertAdInfo(payload, PluginMessage::Required::Present);
}

ErrorInfo GoogleAdProvider::ConvertErrorInfo(const engine::Json& payload) {
    return PluginMessage::ConvertErrorInfo(payload, PluginMessage::Required::Present);
}

void GoogleAdProvider::ProcessCallback(const std::string& json) {
    Log::Verbose(std::string(LogTag) + " MessageFromNative \"" + json + "\"");
    PluginMessage parsed;
    try {
        parsed = PluginMessage::Parse(json);
    } catch (const std::exception& e) {
        Log::Error(std::string(LogTag) + " Dropped a plug-in message \"" + json + "\": " + e.what());
        // Without a parsed action there is no telling which ad the message concerns, so no event
        // is raised and no show is completed.
        return;
    }
    const std::string& action = parsed.action;
    const engine::Json& message = parsed.body;
    const auto adInfo = [](const engine::Json& m) { return ConvertAdInfo(m); };
    const auto errorInfo = [](const engine::Json& m) { return ConvertErrorInfo(m); };
    // Generic in event and converter, so the same lambda serves both the events that carry an
    // AdInfo and those that carry an ErrorInfo.
    const auto raise = [](auto& event, const engine::Json& m, auto convert) {
        PluginMessage::Raise(event, m, convert, LogTag);
    };
    if (action == "OnInterstitialLoadedEvent") {
        raise(InterstitialAdLoaded, message, adInfo);
    } else if (action == "OnInterstitialLoadFailedEvent") {
        raise(InterstitialAdFailedToLoad, message, errorInfo);
    } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
        // The show ends even when the message or a listener fails.
        raise(InterstitialAdFailedToDisplay, message, errorInfo);
        CompleteInterstitial();
    } else if (action == "OnInterstitialAdHiddenEvent") {
        raise(InterstitialAdHidden, message, adInfo);
        CompleteInterstitial();
    } else if (action == "OnInterstitialAdRevenuePaidEvent") {
        // The shown event hangs on the revenue message. If that message does not come, the event
        // is not raised, though the show still completes when the ad is hidden.
        raise(InterstitialAdShown, message, adInfo);
    } else if (action == "OnInterstitialAdClickedEvent") {
        raise(InterstitialAdClicked, message, adInfo);
    } else if (action == "OnRewardedAdLoadedEvent") {
        raise(RewardedAdLoaded, message, adInfo);
    } else if (action == "OnRewardedAdLoadFailedEvent") {
        raise(RewardedAdFailedToLoad, message, errorInfo);
    } else if (action == "OnRewardedAdDisplayFailedEvent") {
        raise(RewardedAdFailedToDisplay, message, errorInfo);
        CompleteRewardedVideo();
    } else if (action == "OnRewardedAdHiddenEvent") {
        raise(RewardedAdHidden, message, adInfo);
        CompleteRewardedVideo();
    } else if (action == "OnRewardedAdRevenuePaidEvent") {
        raise(RewardedAdShown, message, adInfo);
    } else if (action == "OnRewardedAdClickedEvent") {
        raise(RewardedAdClicked, message, adInfo);
    } else if (action == "OnRewardedAdReceivedRewardEvent") {
        // Just records the reward; the callback waits until the ad is hidden. Reward then hidden
        // gives true, hidden alone gives false.
        rewardedVideoResult = true;
    }
    // Any other action (a banner's, say) is not ours.
}

}  // namespace bfn
