#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/json/json_fwd.h"
#include "engine/platform/platform_plugins.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/providers/native/plugin_callback_helper.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// The base of the side networks whose SDK lives in one of the publisher's
// plug-ins, one plug-in class per network. It makes the plug-in object,
// hands it two ways to call back (a message to the scene object named
// CallbackHelperName, and a receiver object), holds requests until the
// network SDK says it is initialised, requests and shows interstitials per
// ad unit and turns the plug-in's JSON messages into provider events. Only
// interstitials go this way; the rewarded operations do nothing.
//
// Everything runs on the main thread: a receiver message that arrives on
// another thread is handed over first.
class NativeAdProvider : public AdProvider {
public:
    static constexpr const char* CallbackReceiverClassName = "com.brightfen.adprovider.AdProvider$CallbackReceiver";
    // How often a held request asks the plug-in again, in milliseconds.
    static constexpr int InitializedPollMilliseconds = 100;

    // On the scene object the plug-in sends its messages to.
    using CallbackHelper = PluginCallbackHelper;

    // The plug-in's callback interface, made on our side and handed to
    // "configure". Its "Notify"(string) reaches the provider that most
    // recently started showing an interstitial, on the main thread; while
    // none has, the text is ignored.
    class CallbackReceiver final : public engine::PluginObject {
    public:
        CallbackReceiver();
        // Any thread.
        static void Notify(std::string payload);
    };

    NativeAdProvider();
    ~NativeAdProvider() override;
    NativeAdProvider(const NativeAdProvider&) = delete;
    NativeAdProvider& operator=(const NativeAdProvider&) = delete;

    // Passed to every load call.
    virtual bool TestMode() const { return testMode; }
    virtual void SetTestMode(bool value) { testMode = value; }
    // The third bracketed tag of the provider's log lines.
    virtual std::string NameForLogs() const = 0;
    // The scene object that receives the plug-in's messages.
    virtual std::string CallbackHelperName() const = 0;
    // Not used on this platform.
    virtual std::string IOSClassName() const = 0;
    // The plug-in class made and configured at Init.
    virtual std::string AndroidClassName() const = 0;
    // Makes the plug-in object and configures it; a bridge error reaches
    // the caller.
    virtual void CreateNativeAdProvider();
    // One plug-in message: a JSON object whose "action" picks the event.
    virtual void ProcessCallback(const std::string& json);
    // "adunit_id" and "network_name" are required; "creative_id" reads
    // "null" and "revenue" -1 when absent. Throws for a missing or mistyped
    // required field.
    virtual AdInfo ConvertAdInfo(const engine::Json& payload);
    // "adunit_id" is required, "error_message" optional.
    virtual ErrorInfo ConvertErrorInfo(const engine::Json& payload);

    // The plug-in's own answer; a bridge error reaches the caller.
    bool IsNativeSdkInitialized();

    engine::Task<> Init(AdManager& adManager) override;
    // Waits for the network SDK, then asks the unit's plug-in object for an
    // ad with the floor and the test flag. Returns at once; the answer comes
    // as a message.
    void RequestInterstitial(const std::string& adUnitId, float cpmFloor,
                             std::shared_ptr<IAdUnitSettings> settings) override;
    void ShowInterstitial(const std::string& adUnitId, ShowCallback callback) override;
    void RequestRewardedVideo(const std::string& /*adUnitId*/, float /*cpmFloor*/,
                              std::shared_ptr<IAdUnitSettings> /*settings*/) override {}
    void ShowRewardedVideo(const std::string& /*adUnitId*/, RewardedShowCallback /*callback*/) override {}

    // The native provider that most recently started showing an
    // interstitial; none before. Main thread.
    static NativeAdProvider* InstanceShowingAnAd() { return instanceShowingAnAd; }

    // The provider, or none after one Info line "[BFNSDK][Ads] <name> is not
    // available on this platform" when its plug-in class is not there: a
    // platform without the plug-in simply has no such network.
    static std::shared_ptr<AdProvider> IfAvailable(std::shared_ptr<NativeAdProvider> provider);

protected:
    // "[BFNSDK][Ads][<NameForLogs>]", the start of every line of ours.
    std::string LogPrefix() const;
    // Returns once the network SDK says it is initialised, asking every
    // 100 ms; logs the wait and its length.
    engine::Task<> EnsureNativeSdkIsInitialized();
    // Waits for the SDK and then runs the request; a throw from either goes
    // to the engine's log and nothing else happens.
    engine::Task<> AwaitWithCallback(std::function<void()> request);
    // The plug-in's object for the ad unit, asked for on the first use of
    // the id and kept.
    engine::PluginObjectHandle& AdUnitJavaObject(const std::string& adUnitId);
    // Runs the show callback of the interstitial on screen, once.
    void CompleteInterstitialShow();
    // Whether this provider is still there: tasks and messages that outlive
    // it test this before touching it.
    std::weak_ptr<void> AliveToken() const { return alive; }

    bool testMode = false;
    std::shared_ptr<ILogger<>> Logger;
    engine::PluginObjectHandle javaObject;
    std::map<std::string, engine::PluginObjectHandle> adUnitJavaObjects;
    ShowCallback interstitialCallback;

private:
    void Dispatch(const std::string& action, const engine::Json& message);

    engine::Ref<CallbackHelper> callbackHelper;
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    static inline NativeAdProvider* instanceShowingAnAd = nullptr;
    static inline const bool resetRegistered = engine::ResetRegistry::Register([] { instanceShowingAnAd = nullptr; });
};

}  // namespace bfn
