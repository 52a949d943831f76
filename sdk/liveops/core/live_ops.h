#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/app_link_invoker.h"
#include "sdk/liveops/core/attribute_value.h"
#include "sdk/liveops/core/creative_instantiate_prefab_factory.h"
#include "sdk/liveops/core/live_ops_process_delegate.h"
#include "sdk/liveops/core/live_ops_proxy.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/service_locator.h"
#include "sdk/liveops/core/triggers.h"
#include "sdk/liveops/core/triggers_facade.h"

namespace bfn::liveops {

class InitRequestHandler;
// Defined with the live-ops file download chain.
class ILiveOpsFileDownloader;
// Defined with the creatives.
class ICreativeModule;
class ILastingCreativeModule;
class IPiggyBankCreativeModule;
// Defined with the live events, open chests and shop modules.
class IEventsModule;
class IOpenChestModule;
class IShopModule;

// The live-ops client's one entry point. Building it wires every service
// into its locator and sends nothing; Init registers the install with the
// server. Main thread only; it lives as long as the app.
class LiveOps {
public:
    // The version of this client, sent as "sdk_version".
    static constexpr const char* ClientVersion = "5.2.1";

    // Arguments left null take their defaults: no host delegate, the
    // connection the config names, a triggers facade of the client's own.
    LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
            std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
            std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory);
    LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
            std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
            std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<IHttpConnection> httpConnection,
            std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader);
    LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
            std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
            std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate, std::shared_ptr<IHttpConnection> httpConnection,
            std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader, std::shared_ptr<ITriggersFacade> triggersFacade);

    LiveOps(const LiveOps&) = delete;
    LiveOps& operator=(const LiveOps&) = delete;

    // Completes once an init answer has been distributed: the running
    // init's task when one runs, a completed one on an unsupported platform.
    // A given trigger travels in the init request.
    engine::Task<bool> Init(std::shared_ptr<ILiveOpsTrigger> liveOpsTrigger = nullptr);
    // Every later init uses this answer instead of the server.
    engine::Task<bool> InitWithRawInitResponse(std::string rawInitResponse);

    // Kept (and saved) until a request delivers it; nothing is sent now.
    template <typename T>
    void SetAttribute(const std::string& key, T&& value) {
        AttributeValue attribute = MakeAttributeValue(std::forward<T>(value));
        LogAttribute(key, attribute);
        liveOpsUser->SetAttribute(key, std::move(attribute));
    }

    std::shared_ptr<TriggerRequest> Trigger(const std::string& trigger, engine::Json arguments);
    std::shared_ptr<TriggerRequest> Trigger(const ILiveOpsTrigger& trigger);

    // Raised with the facade and the link a creative asked to open.
    engine::Event<LiveOps&, const std::string&> AppLinkInvoked;

    const std::shared_ptr<ICreativeModule>& CreativeModule() const { return creativeModule; }
    const std::shared_ptr<ILastingCreativeModule>& LastingCreativeModule() const { return lastingCreativeModule; }
    const std::shared_ptr<IPiggyBankCreativeModule>& PiggyBankCreativeModule() const { return piggyBankCreativeModule; }
    const std::shared_ptr<IEventsModule>& EventsModule() const { return eventsModule; }
    const std::shared_ptr<IOpenChestModule>& OpenChestModule() const { return openChestModule; }
    const std::shared_ptr<IShopModule>& ShopModule() const { return shopModule; }
    const std::shared_ptr<IRequestHandler>& InitRequestHandler() const { return initRequestHandler; }
    const std::shared_ptr<liveops::LiveOpsUser>& LiveOpsUser() const { return liveOpsUser; }
    const std::shared_ptr<IAppLinkInvoker>& AppLinkInvoker() const { return appLinkInvoker; }
    const std::shared_ptr<IServiceLocator>& ServiceLocator() const { return serviceLocator; }
    void SetServiceLocator(std::shared_ptr<IServiceLocator> locator) { serviceLocator = std::move(locator); }

private:
    void LogAttribute(const std::string& key, const AttributeValue& value) const;
    void OnAppLinkInvoked(const std::string& appLink);

    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<liveops::InitRequestHandler> originInitRequestHandler;
    std::shared_ptr<IRequestHandler> initRequestHandler;
    std::shared_ptr<ITriggersFacade> triggersFacade;
    std::shared_ptr<liveops::LiveOpsUser> liveOpsUser;
    std::shared_ptr<IAppLinkInvoker> appLinkInvoker;
    std::shared_ptr<IServiceLocator> serviceLocator;
    std::shared_ptr<ICreativeModule> creativeModule;
    std::shared_ptr<ILastingCreativeModule> lastingCreativeModule;
    std::shared_ptr<IPiggyBankCreativeModule> piggyBankCreativeModule;
    std::shared_ptr<IEventsModule> eventsModule;
    std::shared_ptr<IOpenChestModule> openChestModule;
    std::shared_ptr<IShopModule> shopModule;
    // Kept for the download chain, which takes it when it is installed.
    std::shared_ptr<ILiveOpsFileDownloader> liveFileDownloader;
    engine::Subscription appLinkSubscription;
};

// The local zone's offset from UTC now, as the server reads it: a minus
// sign only when negative, then hours, minutes and seconds of two digits
// ("02:00:00", "-05:00:00").
std::string UtcOffsetText();

}  // namespace bfn::liveops
