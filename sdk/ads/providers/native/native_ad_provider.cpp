/*
 * Drives interstitials through a plug-in object: Init builds it, requests and shows call the ad
 * unit's own object, and JSON messages come back on two routes that meet in ProcessCallback, where
 * Dispatch turns a known action into a provider event. The scene-object route is bound to one
 * provider, while the receiver route goes to instanceShowingAnAd, a static that all providers
 * share. Init has to come before a request or show, since both reach the plug-in through
 * javaObject. The polling and request coroutines and the helper's lambda can outlive the provider,
 * so they test a weak token before touching it.
 */
#include "sdk/ads/providers/native/native_ad_provider.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/providers/native/plugin_message.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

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
        // Read when the queued task runs, not when the message arrives, so a provider destroyed in
        // between is not called. The pointer stays set after a show has ended, so later messages
        // still reach that provider.
        if (NativeAdProvider* provider = instanceShowingAnAd) provider->ProcessCallback(payload);
    });
}

NativeAdProvider::NativeAdProvider() : Logger(LoggerFactory::Default()->GetLogger()) {}

NativeAdProvider::~NativeAdProvider() {
    // Another provider may have started a show since; its claim must survive this destructor.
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
    // A second Init keeps the existing helper, so the scene never gets two objects of that name
    // from one provider. The helper comes before CreateNativeAdProvider because "configure" tells
    // the plug-in the object's name.
    if (!callbackHelper) {
        engine::SceneObject* object = engine::SceneObject::Create(CallbackHelperName());
        engine::SceneManager::DontDestroyOnLoad(object);
        CallbackHelper* helper = object->AddComponent<CallbackHelper>();
        // The scene object survives scene loads and is not destroyed with the provider, so a
        // message can come after the provider is gone; the weak token catches that before the
        // member call.
        helper->Callback = [this, token = AliveToken()](const std::string& json) {
            if (!token.expired()) ProcessCallback(json);
        };
        callbackHelper = helper;
    }
    CreateNativeAdProvider();
    // Reached only if the plug-in object was made and configured. It does not mean that the
    // network SDK is ready; requests wait for that separately.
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
        // Tested before the loop condition, which would call the plug-in through a destroyed
        // provider. The return is a normal one, so a caller that awaits this must test its own
        // token too.
        if (token.expired()) co_return;
    } while (!IsNativeSdkInitialized());
    // In seconds as a 32-bit float, so a wait of three polls reads "0.3".
    const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
    if (const ILogHandler* info = Logger->Info())
        info->Log(LogPrefix() + " Initialized after: " + engine::FormatInvariant(elapsed) + " seconds");
}

// The try block covers both the wait and the request, because the task is started with Forget and
// no caller is left to receive an exception. A provider that goes away during the wait drops its
// request silently.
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
    // Thrown before anything is stored, so the next use of the id asks the plug-in again instead
    // of finding an empty handle.
    if (!unit) throw engine::PluginError("the plug-in gave no ad unit object for \"" + adUnitId + "\"");
    // References into a std::map stay valid when other ids are added, so the returned handle can
    // be used after later insertions.
    return adUnitJavaObjects.emplace(adUnitId, std::move(unit)).first->second;
}

void NativeAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                                           std::shared_ptr<IAdUnitSettings> /*settings*/) {
    // The id and floor are captured by value because the lambda may run long after this call has
    // returned. TestMode is read when the request is sent, so a change made during the wait still
    // counts.
    AwaitWithCallback([this, adUnitId, cpmFloor] {
        AdUnitJavaObject(adUnitId).Call("requestWithCpmFloor", cpmFloor, TestMode());
    }).Forget();
}

void NativeAdProvider::ShowInterstitial(const std::string& adUnitId, ShowCallback callback) {
    // Both the pointer and the callback are set before "show" is called, so that a message sent
    // during the call already finds its provider and its show.
    instanceShowingAnAd = this;
    interstitialCallback = callback ? std::move(callback) : ShowCallback([] {});
    try {
        AdUnitJavaObject(adUnitId).Call("show");
    } catch (const std::exception& e) {
        // A plug-in that cannot show must still end the show, or the unit
        // stays on screen for the rest of the run.
        engine::Log::Exception(e, LogPrefix() + " Show failed");
        // The listeners hear of the failure before the show callback runs, the same order as for a
        // failure the plug-in reports by message. If such a message follows as well, CompleteShow
        // finds the slot empty and does not run the callback again.
        PluginMessage::RaiseLogged(InterstitialAdFailedToDisplay, PluginMessage::CallFailure(adUnitId, e),
                                   LogPrefix() + " OnInterstitialAdFailedToDisplayEvent");
        CompleteInterstitialShow();
    }
}

void NativeAdProvider::CompleteInterstitialShow() {
    PluginMessage::CompleteShow(interstitialCallback, LogPrefix() + " Show callback");
}

AdInfo NativeAdProvider::ConvertAdInfo(const engine::Json& payload) {
    return PluginMessage::ConvertAdInfo(payload, PluginMessage::Required::Text);
}

ErrorInfo NativeAdProvider::ConvertErrorInfo(const engine::Json& payload) {
    return PluginMessage::ConvertErrorInfo(payload, PluginMessage::Required::Text);
}

// Text that is not a JSON object with a text "action" is logged and dropped here, so malformed
// input does not throw into the queue or the scene object.
void NativeAdProvider::ProcessCallback(const std::string& json) {
    if (const ILogHandler* verbose = Logger->Verbose()) verbose->Log(LogPrefix() + " MessageFromNative \"" + json + "\"");
    PluginMessage message;
    try {
        message = PluginMessage::Parse(json);
    } catch (const std::exception& e) {
        if (const ILogHandler* error = Logger->Error())
            error->Log(LogPrefix() + " Dropped a plug-in message \"" + json + "\": " + e.what());
        return;
    }
    Dispatch(message.action, message.body);
}

void NativeAdProvider::Dispatch(const std::string& action, const engine::Json& message) {
    // The converters are virtual and called through the provider, so a derived class can add to
    // the records without touching Dispatch.
    const auto adInfo = [this](const engine::Json& m) { return ConvertAdInfo(m); };
    const auto errorInfo = [this](const engine::Json& m) { return ConvertErrorInfo(m); };
    const std::string prefix = LogPrefix();
    const auto raise = [&prefix](auto& event, const engine::Json& m, auto convert) {
        PluginMessage::Raise(event, m, convert, prefix);
    };
    if (action == "OnInterstitialLoadedEvent") {
        raise(InterstitialAdLoaded, message, adInfo);
    } else if (action == "OnInterstitialLoadFailedEvent") {
        raise(InterstitialAdFailedToLoad, message, errorInfo);
    } else if (action == "OnInterstitialAdRevenuePaidEvent") {
        // The shown event is raised by the paid-revenue message, so its record can carry the
        // revenue.
        raise(InterstitialAdShown, message, adInfo);
    } else if (action == "OnInterstitialAdClickedEvent") {
        raise(InterstitialAdClicked, message, adInfo);
    } else if (action == "OnInterstitialAdHiddenEvent") {
        // The show ends even when the message or a listener fails.
        raise(InterstitialAdHidden, message, adInfo);
        CompleteInterstitialShow();
    } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
        raise(InterstitialAdFailedToDisplay, message, errorInfo);
        CompleteInterstitialShow();
    } else if (action == "OnInterstitialAdExpiredEvent") {
        raise(InterstitialAdExpired, message,
              [](const engine::Json& m) -> std::string {
                  // This message is read for its id alone, under "adUnitId" and not the
                  // "adunit_id" of the info records.
                  return PluginMessage::RequiredMember(m, "adUnitId", PluginMessage::Required::Text);
              });
    }
    // Any other action is another provider's business.
}

}  // namespace bfn
