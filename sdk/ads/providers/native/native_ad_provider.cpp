#include "sdk/ads/providers/native/native_ad_provider.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/json/json_text.h"
#include "engine/platform/platform_messages.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

namespace {

const std::string& RequiredString(const engine::Json& payload, const char* key) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_string())
        throw std::runtime_error(std::string("the message has no text \"") + key + "\"");
    return it->get_ref<const std::string&>();
}

}  // namespace

void NativeAdProvider::CallbackHelper::Awake() {
    engine::PlatformMessages::Register(*this, MessageFromNativeMethod,
                                       [this](const std::string& text) { MessageFromNative(text); });
}

NativeAdProvider::CallbackReceiver::CallbackReceiver() : engine::PluginObject(CallbackReceiverClassName) {
    Method("Notify", [](const engine::PluginArgs& args) -> engine::PluginValue {
        const std::string* payload = args.size() == 1 ? std::get_if<std::string>(&args[0]) : nullptr;
        if (!payload) throw engine::PluginError("Notify takes one string");
        Notify(*payload);
        return {};
    });
}

void NativeAdProvider::CallbackReceiver::Notify(std::string payload) {
    // The plug-in may call from any thread; provider state, and which
    // provider is showing, are the main thread's.
    engine::MainThreadQueue::Enqueue([payload = std::move(payload)] {
        if (NativeAdProvider* provider = instanceShowingAnAd) provider->ProcessCallback(payload);
    });
}

NativeAdProvider::NativeAdProvider() : Logger(LoggerFactory::Default()->GetLogger()) {}

NativeAdProvider::~NativeAdProvider() {
    if (instanceShowingAnAd == this) instanceShowingAnAd = nullptr;
}

std::string NativeAdProvider::LogPrefix() const { return "[BFNSDK][Ads][" + NameForLogs() + "]"; }

std::shared_ptr<AdProvider> NativeAdProvider::IfAvailable(std::shared_ptr<NativeAdProvider> provider) {
    if (!provider) return nullptr;
    if (engine::PlatformPlugins::HasClass(provider->AndroidClassName())) return provider;
    Log::Info("[BFNSDK][Ads] " + provider->Name() + " is not available on this platform");
    return nullptr;
}

engine::Task<> NativeAdProvider::Init(AdManager& manager) {
    co_await AdProvider::Init(manager);
    if (!callbackHelper) {
        engine::SceneObject* object = engine::SceneObject::Create(CallbackHelperName());
        engine::SceneManager::DontDestroyOnLoad(object);
        CallbackHelper* helper = object->AddComponent<CallbackHelper>();
        helper->Callback = [this, token = AliveToken()](const std::string& json) {
            if (!token.expired()) ProcessCallback(json);
        };
        callbackHelper = helper;
    }
    CreateNativeAdProvider();
    SetInitialized(true);
}

void NativeAdProvider::CreateNativeAdProvider() {
    javaObject = engine::PlatformPlugins::NewObject(AndroidClassName());
    const engine::PluginObjectPtr receiver = std::make_shared<CallbackReceiver>();
    javaObject.Call("configure", CallbackHelperName(), receiver);
}

bool NativeAdProvider::IsNativeSdkInitialized() { return javaObject.Call<bool>("isInitialized"); }

engine::Task<> NativeAdProvider::EnsureNativeSdkIsInitialized() {
    if (IsNativeSdkInitialized()) co_return;
    if (const ILogHandler* info = Logger->Info())
        info->Log(LogPrefix() + " Not yet initialized. Ad request will be paused.");
    const double start = engine::Time::realtimeSinceStartup();
    const std::weak_ptr<void> token = AliveToken();
    do {
        co_await engine::Delay(InitializedPollMilliseconds);
        if (token.expired()) co_return;
    } while (!IsNativeSdkInitialized());
    // In seconds as a 32-bit float, so a wait of three polls reads "0.3".
    const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
    if (const ILogHandler* info = Logger->Info())
        info->Log(LogPrefix() + " Initialized after: " + engine::FormatInvariant(elapsed) + " seconds");
}

engine::Task<> NativeAdProvider::AwaitWithCallback(std::function<void()> request) {
    const std::weak_ptr<void> token = AliveToken();
    // Taken now: the handler must not need the provider.
    const std::string context = LogPrefix() + " Ad request";
    try {
        co_await EnsureNativeSdkIsInitialized();
        if (token.expired()) co_return;
        request();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, context);
    }
}

engine::PluginObjectHandle& NativeAdProvider::AdUnitJavaObject(const std::string& adUnitId) {
    if (const auto it = adUnitJavaObjects.find(adUnitId); it != adUnitJavaObjects.end()) return it->second;
    engine::PluginObjectHandle unit = javaObject.Call<engine::PluginObjectHandle>("getInterstitialAdUnit", adUnitId);
    if (!unit) throw engine::PluginError("the plug-in gave no ad unit object for \"" + adUnitId + "\"");
    return adUnitJavaObjects.emplace(adUnitId, std::move(unit)).first->second;
}

void NativeAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                           std::shared_ptr<IAdUnitSettings> /*settings*/) {
    AwaitWithCallback([this, adUnitId, cpmFloor] {
        AdUnitJavaObject(adUnitId).Call("requestWithCpmFloor", cpmFloor, TestMode());
    }).Forget();
}

void NativeAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    instanceShowingAnAd = this;
    interstitialCallback = callback ? std::move(callback) : ShowCallback([] {});
    try {
        AdUnitJavaObject(adUnitId).Call("show");
    } catch (const std::exception& e) {
        // A plug-in that cannot show must still end the show, or the unit
        // stays on screen for the rest of the run.
        LogException(e, LogPrefix() + " Show failed");
        ErrorInfo error;
        error.AdUnit = adUnitId;
        error.Message = e.what();
        try {
            InterstitialAdFailedToDisplay.Raise(error);
        } catch (const std::exception& inner) {
            LogException(inner, LogPrefix() + " OnInterstitialAdFailedToDisplayEvent");
        }
        CompleteInterstitialShow();
    }
}

void NativeAdProvider::CompleteInterstitialShow() {
    ShowCallback done = std::move(interstitialCallback);
    interstitialCallback = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        LogException(e, LogPrefix() + " Show callback");
    }
}

AdInfo NativeAdProvider::ConvertAdInfo(const engine::Json& payload) {
    AdInfo info;
    info.AdUnitId = RequiredString(payload, "adunit_id");
    info.NetworkName = RequiredString(payload, "network_name");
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

ErrorInfo NativeAdProvider::ConvertErrorInfo(const engine::Json& payload) {
    ErrorInfo error;
    error.AdUnit = RequiredString(payload, "adunit_id");
    const auto message = payload.find("error_message");
    if (message != payload.end() && message->is_string()) error.Message = message->get<std::string>();
    return error;
}

void NativeAdProvider::LogException(const std::exception& error, const std::string& context) const {
    engine::Log::Exception(error, context);
}

template <typename Info, typename Convert>
void NativeAdProvider::Raise(engine::Event<const Info&>& event, const engine::Json& message, Convert convert) {
    // Nobody listening: the message is not even read.
    if (!event.HasHandlers()) return;
    try {
        const Info info = convert(message);
        event.Raise(info);
    } catch (const std::exception& e) {
        LogException(e, LogPrefix() + " " + message.value("action", std::string()));
    }
}

void NativeAdProvider::ProcessCallback(const std::string& json) {
    if (const ILogHandler* verbose = Logger->Verbose()) verbose->Log(LogPrefix() + " MessageFromNative \"" + json + "\"");
    engine::Json message;
    std::string action;
    try {
        message = engine::ParseJson(json);
        if (!message.is_object()) throw std::runtime_error("not a JSON object");
        action = RequiredString(message, "action");
    } catch (const std::exception& e) {
        if (const ILogHandler* error = Logger->Error())
            error->Log(LogPrefix() + " Dropped a plug-in message \"" + json + "\": " + e.what());
        return;
    }
    Dispatch(action, message);
}

void NativeAdProvider::Dispatch(const std::string& action, const engine::Json& message) {
    const auto adInfo = [this](const engine::Json& m) { return ConvertAdInfo(m); };
    const auto errorInfo = [this](const engine::Json& m) { return ConvertErrorInfo(m); };
    if (action == "OnInterstitialLoadedEvent") {
        Raise(InterstitialAdLoaded, message, adInfo);
    } else if (action == "OnInterstitialLoadFailedEvent") {
        Raise(InterstitialAdFailedToLoad, message, errorInfo);
    } else if (action == "OnInterstitialAdRevenuePaidEvent") {
        Raise(InterstitialAdShown, message, adInfo);
    } else if (action == "OnInterstitialAdClickedEvent") {
        Raise(InterstitialAdClicked, message, adInfo);
    } else if (action == "OnInterstitialAdHiddenEvent") {
        // The show ends even when the message or a listener fails.
        Raise(InterstitialAdHidden, message, adInfo);
        CompleteInterstitialShow();
    } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
        Raise(InterstitialAdFailedToDisplay, message, errorInfo);
        CompleteInterstitialShow();
    } else if (action == "OnInterstitialAdExpiredEvent") {
        Raise(InterstitialAdExpired, message,
              [](const engine::Json& m) -> std::string { return RequiredString(m, "adUnitId"); });
    }
    // Any other action is another provider's business.
}

}  // namespace bfn
