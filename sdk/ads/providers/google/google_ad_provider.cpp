#include "sdk/ads/providers/google/google_ad_provider.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_text.h"
#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

constexpr const char* LogTag = "[BFNSDK][Ads][Google]";

// A member that must be there; its text, or empty when it holds no text.
std::string PresentText(const engine::Json& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end()) throw std::runtime_error(std::string("the message has no \"") + key + "\"");
    return it->is_string() ? it->get<std::string>() : std::string();
}

ErrorInfo BridgeError(const std::string& adUnitId, const std::exception& error) {
    ErrorInfo info;
    info.AdUnit = adUnitId;
    info.Message = error.what();
    return info;
}

}  // namespace

void GoogleAdProvider::CallbackHelper::Awake() {
    engine::PlatformMessages::Register(*this, "MessageFromNative",
                                       [this](const std::string& text) { MessageFromNative(text); });
}

GoogleAdProvider::GoogleAdProvider() = default;
GoogleAdProvider::~GoogleAdProvider() = default;

engine::Task<> GoogleAdProvider::Init(AdManager& manager) {
    co_await AdProvider::Init(manager);
    CreateCallbackHelper();
    SetInitialized(true);
}

void GoogleAdProvider::CreateCallbackHelper() {
    if (callbackHelper) return;
    engine::SceneObject* object = engine::SceneObject::Create(CallbackObjectName);
    engine::SceneManager::DontDestroyOnLoad(object);
    CallbackHelper* helper = object->AddComponent<CallbackHelper>();
    helper->Callback = [this, token = std::weak_ptr<int>(alive)](const std::string& json) {
        if (!token.expired()) ProcessCallback(json);
    };
    callbackHelper = helper;
}

template <typename... Args>
void GoogleAdProvider::CallSingleton(const char* className, const char* method, Args&&... args) {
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
        CallSingleton(InterstitialClassName, "requestInterstitial", adUnitId, cpmFloor);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Request interstitial \"" + adUnitId + "\" failed: " + e.what());
        const ErrorInfo error = BridgeError(adUnitId, e);
        try {
            InterstitialAdFailedToLoad.Raise(error);
        } catch (const std::exception& inner) {
            engine::Log::Exception(inner, std::string(LogTag) + " OnInterstitialLoadFailedEvent");
        }
    }
}

void GoogleAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    interstitialCallback = callback ? std::move(callback) : ShowCallback([] {});
    try {
        CallSingleton(InterstitialClassName, "showInterstitial", adUnitId);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Show interstitial \"" + adUnitId + "\" failed: " + e.what());
        const ErrorInfo error = BridgeError(adUnitId, e);
        try {
            InterstitialAdFailedToDisplay.Raise(error);
        } catch (const std::exception& inner) {
            engine::Log::Exception(inner, std::string(LogTag) + " OnInterstitialAdFailedToDisplayEvent");
        }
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
        const ErrorInfo error = BridgeError(adUnitId, e);
        try {
            RewardedAdFailedToLoad.Raise(error);
        } catch (const std::exception& inner) {
            engine::Log::Exception(inner, std::string(LogTag) + " OnRewardedAdLoadFailedEvent");
        }
    }
}

void GoogleAdProvider::ShowRewardedVideo(const std::string& adUnitId, RewardedShowCallback callback) {
    rewardedVideoResult = false;
    rewardedVideoCallback = callback ? std::move(callback) : RewardedShowCallback([](bool) {});
    try {
        CallSingleton(RewardedVideoClassName, "showRewardedVideo", adUnitId);
    } catch (const std::exception& e) {
        Log::Warning(std::string(LogTag) + " Show rewarded video \"" + adUnitId + "\" failed: " + e.what());
        const ErrorInfo error = BridgeError(adUnitId, e);
        try {
            RewardedAdFailedToDisplay.Raise(error);
        } catch (const std::exception& inner) {
            engine::Log::Exception(inner, std::string(LogTag) + " OnRewardedAdDisplayFailedEvent");
        }
        CompleteRewardedVideo();
    }
}

void GoogleAdProvider::CompleteInterstitial() {
    ShowCallback done = std::move(interstitialCallback);
    interstitialCallback = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, std::string(LogTag) + " Interstitial show callback");
    }
}

void GoogleAdProvider::CompleteRewardedVideo() {
    RewardedShowCallback done = std::move(rewardedVideoCallback);
    rewardedVideoCallback = nullptr;
    if (!done) return;
    try {
        done(rewardedVideoResult);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, std::string(LogTag) + " Rewarded video show callback");
    }
}

AdInfo GoogleAdProvider::ConvertAdInfo(const engine::Json& payload) {
    AdInfo info;
    info.AdUnitId = PresentText(payload, "adunit_id");
    info.NetworkName = PresentText(payload, "network_name");
    const auto creative = payload.find("creative_id");
    if (creative == payload.end() || creative->is_null()) info.CreativeId = "null";
    else if (creative->is_string()) info.CreativeId = creative->get<std::string>();
    else throw std::runtime_error("the message's \"creative_id\" is no text");
    const auto revenue = payload.find("revenue");
    if (revenue == payload.end()) info.Revenue = -1.0;
    else if (revenue->is_number()) info.Revenue = revenue->get<double>();
    else throw std::runtime_error("the message's \"revenue\" is no number");
    return info;
}

ErrorInfo GoogleAdProvider::ConvertErrorInfo(const engine::Json& payload) {
    ErrorInfo error;
    error.AdUnit = PresentText(payload, "adunit_id");
    const auto message = payload.find("error_message");
    if (message != payload.end() && message->is_string()) error.Message = message->get<std::string>();
    return error;
}

template <typename Info, typename Convert>
void GoogleAdProvider::Raise(engine::Event<const Info&>& event, const engine::Json& message, Convert convert) {
    // Nobody listening: the message is not even read.
    if (!event.HasHandlers()) return;
    try {
        const Info info = convert(message);
        event.Raise(info);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, std::string(LogTag) + " " + message.value("action", std::string()));
    }
}

void GoogleAdProvider::ProcessCallback(const std::string& json) {
    Log::Verbose(std::string(LogTag) + " MessageFromNative \"" + json + "\"");
    engine::Json message;
    std::string action;
    try {
        message = engine::ParseJson(json);
        if (!message.is_object()) throw std::runtime_error("not a JSON object");
        const auto it = message.find("action");
        if (it == message.end() || !it->is_string()) throw std::runtime_error("the message has no text \"action\"");
        action = it->get<std::string>();
    } catch (const std::exception& e) {
        Log::Error(std::string(LogTag) + " Dropped a plug-in message \"" + json + "\": " + e.what());
        return;
    }
    const auto adInfo = [](const engine::Json& m) { return ConvertAdInfo(m); };
    const auto errorInfo = [](const engine::Json& m) { return ConvertErrorInfo(m); };
    if (action == "OnInterstitialLoadedEvent") {
        Raise(InterstitialAdLoaded, message, adInfo);
    } else if (action == "OnInterstitialLoadFailedEvent") {
        Raise(InterstitialAdFailedToLoad, message, errorInfo);
    } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
        // The show ends even when the message or a listener fails.
        Raise(InterstitialAdFailedToDisplay, message, errorInfo);
        CompleteInterstitial();
    } else if (action == "OnInterstitialAdHiddenEvent") {
        Raise(InterstitialAdHidden, message, adInfo);
        CompleteInterstitial();
    } else if (action == "OnInterstitialAdRevenuePaidEvent") {
        Raise(InterstitialAdShown, message, adInfo);
    } else if (action == "OnInterstitialAdClickedEvent") {
        Raise(InterstitialAdClicked, message, adInfo);
    } else if (action == "OnRewardedAdLoadedEvent") {
        Raise(RewardedAdLoaded, message, adInfo);
    } else if (action == "OnRewardedAdLoadFailedEvent") {
        Raise(RewardedAdFailedToLoad, message, errorInfo);
    } else if (action == "OnRewardedAdDisplayFailedEvent") {
        Raise(RewardedAdFailedToDisplay, message, errorInfo);
        CompleteRewardedVideo();
    } else if (action == "OnRewardedAdHiddenEvent") {
        Raise(RewardedAdHidden, message, adInfo);
        CompleteRewardedVideo();
    } else if (action == "OnRewardedAdRevenuePaidEvent") {
        Raise(RewardedAdShown, message, adInfo);
    } else if (action == "OnRewardedAdClickedEvent") {
        Raise(RewardedAdClicked, message, adInfo);
    } else if (action == "OnRewardedAdReceivedRewardEvent") {
        rewardedVideoResult = true;
    }
    // Any other action (a banner's, say) is not ours.
}

}  // namespace bfn
